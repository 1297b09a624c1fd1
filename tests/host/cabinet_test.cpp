// The payload's cabinet: what is written reads back byte for byte, an independent
// reader (cabextract) accepts it, and a damaged block is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include <unistd.h>

#include "packer/cabinet.h"
#include "packer/pack_error.h"

namespace qlx::packer {
namespace {

std::string RandomBytes(size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = char(random());
  return bytes;
}

// Across several 32 KB blocks, files that start mid-block, an empty file, an
// incompressible one, repeats far apart (found only through the previous block), and
// a Chinese name.
std::vector<PackedFile> Files() {
  const std::string text = "(defun c:qlx () (princ \"青龙\"))\r\n";
  std::string repeated;
  while (repeated.size() < 100000) repeated += text + std::to_string(repeated.size() % 977);
  const std::string noise = RandomBytes(20000);
  return {{"QlxInstaller.exe", RandomBytes(70001)},
          {"empty.txt", ""},
          {"payload\\AutoCAD2010\\qlx.lsp", repeated},
          {"payload\\Shared\\青龙建筑帮助.htm", noise + noise},
          {"xpbutton.ocx", std::string(40000, 'x')}};
}

TEST(Cabinet, EveryFileReadsBackByteForByte) {
  const std::vector<PackedFile> files = Files();
  const std::string cabinet = WriteCabinet(files);
  const std::vector<PackedFile> read = ReadCabinet(cabinet);
  ASSERT_EQ(read.size(), files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(read[i].name, files[i].name);
    EXPECT_TRUE(read[i].bytes == files[i].bytes) << files[i].name;
  }
  size_t total = 0;
  for (const PackedFile& file : files) total += file.bytes.size();
  EXPECT_LT(cabinet.size(), total * 3 / 4) << "the blocks are compressed, repeats across blocks found";
}

TEST(Cabinet, SameFilesMakeTheSameBytes) { EXPECT_EQ(WriteCabinet(Files()), WriteCabinet(Files())); }

TEST(Cabinet, CabextractReadsItAsAnyCabinet) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("qlx-cabinet-test-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream((folder / "payload.cab").string(), std::ios::binary) << WriteCabinet(Files());
  const std::string command = "cabextract -q -d '" + folder.string() + "/out' '" + folder.string() + "/payload.cab'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream in((folder / "out/payload/Shared/青龙建筑帮助.htm").string(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(bytes == Files()[3].bytes);
  std::filesystem::remove_all(folder);
}

// Without block checksums a changed byte inside stored data reads back changed: the
// package's digest finds that. The reader refuses what breaks the structure.
TEST(Cabinet, BrokenOrCutCabinetIsRefused) {
  const std::string cabinet = WriteCabinet(Files());
  const size_t firstBlock = uint8_t(cabinet[36]) | uint8_t(cabinet[37]) << 8 | uint8_t(cabinet[38]) << 16;
  std::string noBlockMark = cabinet;
  noBlockMark[firstBlock + 8] = 'X';
  std::string wrongSize = cabinet;
  wrongSize[8] ^= 1;
  for (const std::string& broken : {noBlockMark, wrongSize, cabinet.substr(0, cabinet.size() - 1),
                                    cabinet.substr(0, cabinet.size() / 2), cabinet.substr(0, 30)}) {
    EXPECT_THROW(ReadCabinet(broken), PackError);
  }
}

}  // namespace
}  // namespace qlx::packer

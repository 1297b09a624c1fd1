// The package file: the payload added to the program as a section reads back whole;
// a changed byte anywhere in it, or a file cut short, is refused.
#include <gtest/gtest.h>

#include "minimal_pe.h"
#include "packer/cabinet.h"
#include "packer/little_endian.h"
#include "packer/pack_error.h"
#include "packer/payload.h"
#include "packer/payload_layout.h"
#include "packer/pe_image.h"

namespace qlx::packer {
namespace {

const std::vector<PackedFile> kFiles = {{"QlxInstaller.exe", std::string(5000, 'i')},
                                        {"QlxInstaller.ini", "[基本信息]\r\n"},
                                        {"payload\\Shared\\readme.txt", "read me"}};

std::string Package() {
  return AppendSection(test::MinimalPeImage(), payload::kSectionName, MakePayload(WriteCabinet(kFiles), 5019));
}

std::vector<PackedFile> ReadPackage(const std::string& package) {
  return ReadCabinet(VerifiedCabinet(SectionBytes(package, payload::kSectionName)));
}

TEST(Payload, PackageReadsBackEveryFile) {
  const std::vector<PackedFile> read = ReadPackage(Package());
  ASSERT_EQ(read.size(), kFiles.size());
  for (size_t i = 0; i < kFiles.size(); ++i) {
    EXPECT_EQ(read[i].name, kFiles[i].name);
    EXPECT_EQ(read[i].bytes, kFiles[i].bytes);
  }
}

TEST(Payload, SectionIsAddedAsWindowsLoadsIt) {
  const std::string package = Package();
  const std::string_view view(package);
  const size_t optional = 0x40 + 24;
  EXPECT_EQ(ReadLittleEndian(view, 0x40 + 6, 2, ""), 2u) << "sections";
  const size_t header = optional + 224 + 40;
  EXPECT_EQ(view.substr(header, 8), std::string_view(".qlxpak\0", 8));
  EXPECT_EQ(ReadLittleEndian(view, header + 12, 4, ""), 0x2000u) << "the address after .text";
  EXPECT_EQ(ReadLittleEndian(view, header + 20, 4, ""), 0x400u) << "raw data at the file's old end";
  EXPECT_EQ(package.size() % 0x200, 0u);
  const uint64_t virtualSize = ReadLittleEndian(view, header + 8, 4, "");
  EXPECT_EQ(ReadLittleEndian(view, optional + 56, 4, ""), (0x2000 + virtualSize + 0xfff) / 0x1000 * 0x1000)
      << "size of image";
  EXPECT_NE(ReadLittleEndian(view, optional + 64, 4, ""), 0u) << "checksum";
}

TEST(Payload, EveryChangedByteIsRefused) {
  const std::string package = Package();
  const std::string_view section = SectionBytes(package, payload::kSectionName);
  const size_t start = size_t(section.data() - package.data());
  for (size_t offset = 0; offset < section.size(); ++offset) {
    std::string damaged = package;
    damaged[start + offset] ^= 0x01;
    EXPECT_THROW(ReadPackage(damaged), PackError) << "byte " << offset;
  }
}

TEST(Payload, CutFileIsRefused) {
  const std::string package = Package();
  const std::string_view section = SectionBytes(package, payload::kSectionName);
  const size_t start = size_t(section.data() - package.data()), end = start + section.size();
  for (const size_t length : {end - 1, start + section.size() / 2, start + 10, start}) {
    EXPECT_THROW(ReadPackage(package.substr(0, length)), PackError) << length;
  }
  EXPECT_THROW(ReadPackage(test::MinimalPeImage()), PackError) << "no payload at all";
}

TEST(Payload, StubThatCannotTakeASectionIsRefused) {
  EXPECT_THROW(AppendSection(test::MinimalPeImage() + "trailing", ".qlxpak", "x"), PackError);
  EXPECT_THROW(AppendSection("not a program", ".qlxpak", "x"), PackError);
  std::string signedStub = test::MinimalPeImage();
  signedStub[0x40 + 24 + 96 + 8 * 4 + 4] = 1;  // a certificate table
  EXPECT_THROW(AppendSection(signedStub, ".qlxpak", "x"), PackError);
}

}  // namespace
}  // namespace qlx::packer

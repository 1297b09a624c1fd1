// File-system behaviour the programs rely on, run against the in-memory file system on
// the host and against the real one under Wine: both must pass the same cases.
#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/text.h"

using namespace qlx::platform;

namespace {

constexpr char kScratch[] = "C:\\Windows\\Temp\\QlxConformance";

std::string At(const std::string& relative) { return std::string(kScratch) + "\\" + relative; }

void RemoveTree(const std::string& path) {
  if (auto entries = ListDirectory(path)) {
    for (const auto& entry : *entries) {
      const std::string child = path + "\\" + entry.name;
      if (entry.isDirectory) {
        RemoveTree(child);
      } else {
        DeleteFileAt(child);
      }
    }
  }
  RemoveEmptyDirectory(path);
}

class FileSystemConformance : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveTree(kScratch);
    ASSERT_TRUE(CreateDirectoryOne(kScratch));
  }
  void TearDown() override { RemoveTree(kScratch); }
};

// Folders are made one level at a time; an existing one or a missing parent fails.
TEST_F(FileSystemConformance, CreateDirectoryOneLevel) {
  EXPECT_TRUE(IsDirectory(kScratch));
  EXPECT_TRUE(IsDirectory(std::string(kScratch) + "\\"));
  EXPECT_FALSE(CreateDirectoryOne(kScratch));
  EXPECT_FALSE(CreateDirectoryOne(At("a\\b")));
  EXPECT_FALSE(PathExists(At("a")));
  EXPECT_TRUE(CreateDirectoryOne(At("a")));
  EXPECT_TRUE(CreateDirectoryOne(At("a\\b")));
}

// Bytes come back as written (NULs and high bytes included); writing again replaces
// them; the stamp follows the size; a file is not a folder and not stat-able as one.
TEST_F(FileSystemConformance, WriteReadAndStat) {
  const std::string bytes("\xBB\xF9\0\r\nx", 6);
  ASSERT_TRUE(WriteFileBytes(At("f.bin"), bytes));
  EXPECT_EQ(ReadFileBytes(At("f.bin")), bytes);
  EXPECT_EQ(StatFile(At("f.bin"))->size, 6u);
  ASSERT_TRUE(WriteFileBytes(At("f.bin"), "longer text"));
  EXPECT_EQ(ReadFileBytes(At("f.bin")), "longer text");
  EXPECT_EQ(StatFile(At("f.bin"))->size, 11u);
  EXPECT_TRUE(PathExists(At("f.bin")));
  EXPECT_FALSE(IsDirectory(At("f.bin")));
  EXPECT_FALSE(StatFile(kScratch)) << "a folder has no file stamp";
  EXPECT_FALSE(StatFile(At("missing")));
  EXPECT_FALSE(ReadFileBytes(At("missing")));
  EXPECT_FALSE(WriteFileBytes(At("no\\such\\folder.txt"), "x"));
  EXPECT_FALSE(WriteFileBytes(kScratch, "x")) << "a folder is not replaced by a file";
}

// A rewrite of the same size still changes the stamp, so readers that cache by stamp
// see it.
TEST_F(FileSystemConformance, RewriteChangesStamp) {
  ASSERT_TRUE(WriteFileBytes(At("s.txt"), "one"));
  const auto before = StatFile(At("s.txt"));
  ASSERT_TRUE(WriteFileBytes(At("s.txt"), "two"));
  EXPECT_NE(StatFile(At("s.txt")), before);
}

// Paths ignore letter case, accept '/' and resolve "." and "..".
TEST_F(FileSystemConformance, PathsIgnoreCaseAndNormalise) {
  ASSERT_TRUE(WriteFileBytes(At("Mixed.TXT"), "x"));
  EXPECT_EQ(ReadFileBytes(At("mixed.txt")), "x");
  EXPECT_TRUE(PathExists(AsciiUpper(At("mixed.txt"))));
  EXPECT_TRUE(PathExists("c:/windows/temp/qlxconformance/mixed.txt"));
  ASSERT_TRUE(CreateDirectoryOne(At("sub")));
  EXPECT_EQ(ReadFileBytes(At("sub\\..\\.\\Mixed.txt")), "x");
}

// A listing holds names as created, folders flagged, file sizes, in name order
// without letter case; a missing folder or a file gives nullopt.
TEST_F(FileSystemConformance, ListDirectory) {
  ASSERT_TRUE(WriteFileBytes(At("b.txt"), "12345"));
  ASSERT_TRUE(CreateDirectoryOne(At("C")));
  ASSERT_TRUE(WriteFileBytes(At("a.TXT"), ""));
  auto entries = ListDirectory(kScratch);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 3u);
  EXPECT_EQ((*entries)[0].name, "a.TXT");
  EXPECT_EQ((*entries)[1].name, "b.txt");
  EXPECT_EQ((*entries)[1].size, 5u);
  EXPECT_FALSE((*entries)[1].isDirectory);
  EXPECT_EQ((*entries)[2].name, "C");
  EXPECT_TRUE((*entries)[2].isDirectory);
  EXPECT_TRUE(ListDirectory(At("C"))->empty());
  EXPECT_FALSE(ListDirectory(At("missing")));
  EXPECT_FALSE(ListDirectory(At("b.txt")));
}

// Copies overwrite; a missing source, a missing target folder or the file itself fail.
TEST_F(FileSystemConformance, CopyFileOver) {
  ASSERT_TRUE(WriteFileBytes(At("src"), "source"));
  ASSERT_TRUE(WriteFileBytes(At("dst"), "old destination"));
  EXPECT_TRUE(CopyFileOver(At("src"), At("dst")));
  EXPECT_EQ(ReadFileBytes(At("dst")), "source");
  EXPECT_TRUE(CopyFileOver(At("src"), At("new")));
  EXPECT_EQ(ReadFileBytes(At("new")), "source");
  EXPECT_FALSE(CopyFileOver(At("missing"), At("x")));
  EXPECT_FALSE(PathExists(At("x")));
  EXPECT_FALSE(CopyFileOver(At("src"), At("no\\folder\\x")));
  EXPECT_FALSE(CopyFileOver(At("src"), At("SRC")));
  EXPECT_EQ(ReadFileBytes(At("src")), "source");
}

// Files and empty folders are deleted by their own calls only.
TEST_F(FileSystemConformance, DeleteFilesAndEmptyFolders) {
  ASSERT_TRUE(CreateDirectoryOne(At("d")));
  ASSERT_TRUE(WriteFileBytes(At("d\\f"), "x"));
  EXPECT_FALSE(RemoveEmptyDirectory(At("d")));
  EXPECT_FALSE(DeleteFileAt(At("d")));
  EXPECT_FALSE(RemoveEmptyDirectory(At("d\\f")));
  EXPECT_TRUE(DeleteFileAt(At("d\\f")));
  EXPECT_FALSE(DeleteFileAt(At("d\\f")));
  EXPECT_TRUE(RemoveEmptyDirectory(At("d")));
  EXPECT_FALSE(PathExists(At("d")));
}

// Free space is told for a folder, for one still to be made, and not for a drive that
// is not there.
TEST_F(FileSystemConformance, FreeBytes) {
  auto drive = FreeBytes("C:\\");
  ASSERT_TRUE(drive);
  EXPECT_GT(*drive, 0u);
  EXPECT_TRUE(FreeBytes(kScratch));
  EXPECT_TRUE(FreeBytes(At("not\\made\\yet")));
  EXPECT_FALSE(FreeBytes("Q:\\Nowhere"));
}

// The program's own path is a full path to an .exe.
TEST_F(FileSystemConformance, ProgramFilePath) {
  const std::string path = ProgramFilePath();
  ASSERT_GT(path.size(), 7u);
  EXPECT_EQ(path.substr(1, 2), ":\\");
  EXPECT_EQ(AsciiUpper(path.substr(path.size() - 4)), ".EXE");
}

}  // namespace

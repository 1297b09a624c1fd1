// New files and the removal of a plain file, run against the in-memory file system on
// the host and against the real one under Wine: both must pass the same cases.
#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/new_file.h"
#include "platform/system_error.h"

using namespace qlx::platform;

namespace {

constexpr char kScratch[] = "C:\\Windows\\Temp\\QlxNewFile";
constexpr uint32_t kFileExists = 80;

std::string At(const std::string& name) { return std::string(kScratch) + "\\" + name; }

class NewFileConformance : public ::testing::Test {
 protected:
  void SetUp() override {
    TearDown();
    ASSERT_TRUE(CreateDirectoryOne(kScratch));
  }
  void TearDown() override {
    for (const char* name : {"log.txt", "theirs.txt"}) DeleteFileAt(At(name));
    RemoveEmptyDirectory(At("folder"));
    RemoveEmptyDirectory(kScratch);
  }
};

// A free name is made and added to at its end; a taken one (a file, a folder) is not
// opened at all, and says so; nothing that was there changes.
TEST_F(NewFileConformance, MadeOnlyUnderAFreeName) {
  {
    std::optional<NewFile> file = NewFile::Create(At("log.txt"));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Append("one\r\n"));
    EXPECT_TRUE(file->Append("two\r\n"));
    EXPECT_EQ(ReadFileBytes(At("log.txt")), "one\r\ntwo\r\n");
  }
  ASSERT_TRUE(WriteFileBytes(At("theirs.txt"), "theirs"));
  ASSERT_TRUE(CreateDirectoryOne(At("folder")));
  for (const char* taken : {"log.txt", "theirs.txt", "folder"}) {
    EXPECT_FALSE(NewFile::Create(At(taken))) << taken;
    if (std::string(taken) != "folder") {
      EXPECT_EQ(LastErrorCode(), kFileExists) << taken;
    }
  }
  EXPECT_EQ(ReadFileBytes(At("theirs.txt")), "theirs");
  EXPECT_EQ(ReadFileBytes(At("log.txt")), "one\r\ntwo\r\n");
  EXPECT_TRUE(IsDirectory(At("folder")));
}

// A plain file is removed; a folder or nothing is not.
TEST_F(NewFileConformance, DeletesOnlyAPlainFile) {
  ASSERT_TRUE(WriteFileBytes(At("theirs.txt"), "theirs"));
  ASSERT_TRUE(CreateDirectoryOne(At("folder")));
  EXPECT_TRUE(DeletePlainFile(At("theirs.txt")));
  EXPECT_FALSE(PathExists(At("theirs.txt")));
  EXPECT_FALSE(DeletePlainFile(At("folder")));
  EXPECT_TRUE(IsDirectory(At("folder")));
  EXPECT_FALSE(DeletePlainFile(At("missing.txt")));
}

}  // namespace

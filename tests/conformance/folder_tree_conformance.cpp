// Folder trees and shortcuts as the engines use them, run against the in-memory file
// system on the host and against the real one under Wine: both must pass the same cases.
#include <gtest/gtest.h>

#include "foundation/folder_tree.h"
#include "platform/file_system.h"
#include "platform/shell.h"
#include "platform/system_error.h"

using namespace qlx;
using namespace qlx::platform;

namespace {

constexpr char kScratch[] = "C:\\Windows\\Temp\\QlxTreeConformance";

std::string At(const std::string& relative) { return std::string(kScratch) + "\\" + relative; }

class FolderTreeConformance : public ::testing::Test {
 protected:
  void SetUp() override {
    DeleteFolderTree(kScratch);
    ASSERT_TRUE(CreateDirectoryOne(kScratch));
  }
  void TearDown() override { DeleteFolderTree(kScratch); }

  static void Put(const std::string& relative, const std::string& bytes) {
    const size_t slash = relative.find_last_of('\\');
    if (slash != std::string::npos) {
      ASSERT_TRUE(CreateFolderLevels(At(relative.substr(0, slash))));
    }
    ASSERT_TRUE(WriteFileBytes(At(relative), bytes));
  }
};

}  // namespace

// Files of the same name are replaced (a read-only one too, and past a half-made copy an
// earlier run left), other files stay, missing subfolders are made, every file is
// reported once; an empty or missing source copies nothing.
TEST_F(FolderTreeConformance, CopyContentsReplacesKeepsAndCreates) {
  Put("src\\a.txt", "new a");
  Put("src\\sub\\deeper\\b.txt", "b");
  Put("src\\empty\\.keep", "");
  Put("dst\\a.txt", "old a");
  Put("dst\\a.txt.qlx-new", "half");
  Put("dst\\mine.txt", "mine");
  ASSERT_TRUE(SetFileReadOnly(At("dst\\a.txt"), true));
  int files = 0;
  EXPECT_TRUE(CopyFolderContents(At("src"), At("dst"), [&] { ++files; }).empty());
  EXPECT_EQ(files, 3);
  EXPECT_EQ(ReadFileBytes(At("dst\\a.txt")), "new a");
  EXPECT_FALSE(PathExists(At("dst\\a.txt.qlx-new")));
  EXPECT_EQ(ReadFileBytes(At("dst\\mine.txt")), "mine");
  EXPECT_EQ(ReadFileBytes(At("dst\\sub\\deeper\\b.txt")), "b");
  EXPECT_TRUE(IsDirectory(At("dst\\empty")));
  ASSERT_TRUE(CreateDirectoryOne(At("none")));
  EXPECT_TRUE(CopyFolderContents(At("missing"), At("none")).empty());
  EXPECT_TRUE(CopyFolderContents(At("dst\\empty\\x"), At("none")).empty());
  EXPECT_TRUE(ListDirectory(At("none"))->empty());
}

// A subfolder that cannot be made (a file holds its name) is reported with Windows'
// reason and the rest is still copied.
TEST_F(FolderTreeConformance, CopyContentsReportsWhatFailed) {
  Put("src\\sub\\b.txt", "b");
  Put("src\\z.txt", "z");
  Put("dst\\sub", "a file in the way");
  const auto failed = CopyFolderContents(At("src"), At("dst"));
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].path, At("dst\\sub"));
  EXPECT_EQ(failed[0].error, 183u);
  EXPECT_EQ(ReadFileBytes(At("dst\\z.txt")), "z");
}

// A tree goes for good with its read-only files; a tree of empty folders holds no file; all missing levels of a folder are made.
TEST_F(FolderTreeConformance, DeleteTreeAndEmptiness) {
  Put("t\\ro.txt", "r");
  Put("t\\a\\b\\c.txt", "c");
  ASSERT_TRUE(SetFileReadOnly(At("t\\ro.txt"), true));
  ASSERT_TRUE(CreateFolderLevels(At("t\\e\\f\\g")));
  EXPECT_FALSE(HoldsNoFile(At("t")));
  EXPECT_TRUE(HoldsNoFile(At("t\\e")));
  EXPECT_TRUE(HoldsNoFile(At("missing")));
  int files = 0;
  EXPECT_TRUE(DeleteFolderTree(At("t"), [&] { ++files; }).empty());
  EXPECT_EQ(files, 2);
  EXPECT_FALSE(PathExists(At("t")));
  EXPECT_FALSE(DeleteFileForGood(At("nothing")));
  Put("lone.txt", "x");
  ASSERT_TRUE(SetFileReadOnly(At("lone.txt"), true));
  EXPECT_TRUE(DeleteFileForGood(At("lone.txt")));
  EXPECT_FALSE(PathExists(At("lone.txt")));
}

// A shortcut keeps its target and icon through a save and a read, Chinese included;
// without an icon it has none of its own.
TEST_F(FolderTreeConformance, ShortcutRoundTrip) {
  EXPECT_FALSE(SaveShortcut(kScratch, "说明 文件", "C:\\QLX\\说明.txt", "C:\\QLX\\qlx.ico,1"));
  auto shortcut = ReadShortcut(At("说明 文件.lnk"));
  ASSERT_TRUE(shortcut);
  EXPECT_EQ(shortcut->target, "C:\\QLX\\说明.txt");
  EXPECT_EQ(shortcut->icon.path, "C:\\QLX\\qlx.ico");
  EXPECT_EQ(shortcut->icon.index, 1);
  EXPECT_FALSE(SaveShortcut(kScratch, "plain", "C:\\QLX\\qlx.exe", ""));
  shortcut = ReadShortcut(At("plain.lnk"));
  ASSERT_TRUE(shortcut);
  EXPECT_EQ(shortcut->icon.path, "");
}

// A name a file cannot hold, or a missing folder, fails with Windows' own text.
TEST_F(FolderTreeConformance, ShortcutFailures) {
  EXPECT_EQ(SaveShortcut(kScratch, "a?b", "C:\\QLX\\qlx.exe", ""), SystemErrorText(0x8007007Bu));
  EXPECT_EQ(SaveShortcut(At("missing"), "a", "C:\\QLX\\qlx.exe", ""), SystemErrorText(0x80070003u));
  EXPECT_FALSE(PathExists(At("a?b.lnk")));
}

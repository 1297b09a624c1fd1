// Entries held open for a removal or a copy, on the host's stand-in and under Wine:
// a held folder keeps its place, and what is done through an entry is done to it.
#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/held_entry.h"
#include "platform/system_error.h"
#include "platform/text.h"

using namespace qlx::platform;

namespace {

constexpr char kScratch[] = "C:\\Windows\\Temp\\QlxHeldConformance";

std::string At(const std::string& relative) { return std::string(kScratch) + "\\" + relative; }

void RemoveTree(const std::string& path) {
  if (auto entries = ListDirectory(path)) {
    for (const auto& entry : *entries) {
      const std::string child = path + "\\" + entry.name;
      SetFileReadOnly(child, false);
      if (entry.isDirectory) {
        RemoveTree(child);
      } else {
        DeleteFileAt(child);
      }
    }
  }
  RemoveEmptyDirectory(path);
}

class HeldEntryConformance : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveTree(kScratch);
    ASSERT_TRUE(CreateDirectoryOne(kScratch));
    ASSERT_TRUE(CreateDirectoryOne(At("a")));
    ASSERT_TRUE(WriteFileBytes(At("a\\f.txt"), "f"));
  }
  void TearDown() override { RemoveTree(kScratch); }
};

}  // namespace

// While a folder is held nobody renames or removes it; once closed, both can. (Windows
// does not rename a folder holding an open file either; Wine does, so the stand-in's
// keeping of that rule is pinned on the host alone.)
TEST_F(HeldEntryConformance, HeldFolderKeepsItsPlace) {
  ASSERT_TRUE(CreateDirectoryOne(At("e")));
  HeldEntry empty = OpenAsItself(At("e"), OpenFor::Removal);
  ASSERT_TRUE(empty);
  EXPECT_EQ(KindOf(empty), EntryKind::Folder);
  EXPECT_FALSE(RemoveEmptyDirectory(At("e")));
  EXPECT_EQ(LastErrorCode(), 32u);
  EXPECT_FALSE(RenameEntry(At("e"), At("moved")));
  EXPECT_EQ(LastErrorCode(), 32u);
  EXPECT_TRUE(IsDirectory(At("e")));
  EXPECT_FALSE(OpenAsItself(At("e"), OpenFor::Writing)) << "held for deletion, it is opened no more";
  EXPECT_EQ(LastErrorCode(), 32u);
  empty.Close();
  EXPECT_TRUE(RenameEntry(At("e"), At("moved")));
}

// A folder another program holds without sharing its deletion (as a console holds its
// current folder) is opened again to be walked, not to be deleted.
TEST_F(HeldEntryConformance, FolderHeldElsewhereIsWalkedNotDeleted) {
  const HeldEntry console = OpenAsItself(At("a"), OpenFor::Writing);
  ASSERT_TRUE(console);
  EXPECT_FALSE(OpenAsItself(At("a"), OpenFor::Removal));
  EXPECT_EQ(LastErrorCode(), 32u);
  HeldEntry walk = OpenAsItself(At("a"), OpenFor::Writing);
  ASSERT_TRUE(walk);
  HeldEntry file = OpenChildAsItself(walk, "f.txt", OpenFor::Removal);
  EXPECT_TRUE(file && DeleteHeld(file));
  EXPECT_FALSE(DeleteHeld(walk));
  EXPECT_EQ(LastErrorCode(), 5u);
  EXPECT_TRUE(IsDirectory(At("a")));
}

// Children open inside the held folder as themselves; a folder goes through its handle
// only once empty, a read-only file goes at once; the final path names the folder.
TEST_F(HeldEntryConformance, ChildrenListedOpenedAndDeletedThroughHandles) {
  ASSERT_TRUE(SetFileReadOnly(At("a\\f.txt"), true));
  HeldEntry folder = OpenAsItself(At("a"), OpenFor::Removal);
  ASSERT_TRUE(folder);
  const auto final = FinalPathOf(folder);
  ASSERT_TRUE(final);
  EXPECT_TRUE(EqualsIgnoreCase(*final, At("a"))) << *final;
  const auto entries = ListHeldFolder(folder);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ((*entries)[0].name, "f.txt");

  HeldEntry file = OpenChildAsItself(folder, "f.txt", OpenFor::Removal);
  ASSERT_TRUE(file);
  EXPECT_EQ(KindOf(file), EntryKind::File);
  EXPECT_EQ(PathOf(file), At("a\\f.txt"));
  EXPECT_FALSE(DeleteHeld(folder));
  EXPECT_EQ(LastErrorCode(), 145u);
  EXPECT_TRUE(folder) << "a failed deletion keeps the entry open";
  EXPECT_TRUE(DeleteHeld(file));
  EXPECT_FALSE(file);
  EXPECT_FALSE(PathExists(At("a\\f.txt")));
  EXPECT_TRUE(DeleteHeld(folder));
  EXPECT_FALSE(PathExists(At("a")));
}

// Nothing there, or no folder to hold it, is Windows' "not found" pair.
TEST_F(HeldEntryConformance, MissingEntries) {
  EXPECT_FALSE(OpenAsItself(At("missing"), OpenFor::Removal));
  EXPECT_EQ(LastErrorCode(), 2u);
  EXPECT_FALSE(OpenAsItself(At("missing\\x"), OpenFor::Writing));
  EXPECT_EQ(LastErrorCode(), 3u);
  const HeldEntry folder = OpenAsItself(At("a"), OpenFor::Writing);
  ASSERT_TRUE(folder);
  EXPECT_FALSE(OpenChildAsItself(folder, "missing", OpenFor::Removal));
  EXPECT_EQ(LastErrorCode(), 2u);
}

// A new copy or a new name never takes the place of what is there.
TEST_F(HeldEntryConformance, NewCopiesAndNamesNeverReplace) {
  ASSERT_TRUE(WriteFileBytes(At("g.txt"), "g"));
  EXPECT_FALSE(CopyFileNew(At("g.txt"), At("a\\f.txt")));
  EXPECT_EQ(LastErrorCode(), 80u);
  EXPECT_FALSE(RenameEntry(At("g.txt"), At("a\\f.txt")));
  EXPECT_EQ(LastErrorCode(), 183u);
  EXPECT_EQ(ReadFileBytes(At("a\\f.txt")), "f");
  EXPECT_TRUE(CopyFileNew(At("g.txt"), At("a\\h.txt")));
  EXPECT_TRUE(RenameEntry(At("a\\h.txt"), At("a\\i.txt")));
  EXPECT_EQ(ReadFileBytes(At("a\\i.txt")), "g");
}

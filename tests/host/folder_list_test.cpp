/*
 * Checks four operations on a semicolon-separated folder list against one table, each from the
 * row's starting list, so no check depends on an earlier result.
 */
#include "config/folder_list.h"

#include <gtest/gtest.h>

using namespace qlx::autocad;

// One row per list: its pieces, whether it holds the folder, and the list after the
// folder is appended and after it is removed.
TEST(FolderList, SplitFindAppendRemove) {
  struct Case {
    const char* list;
    const char* folder;
    size_t pieces;
    bool holds;
    const char* appended;
    const char* removed;
  };
  // The text after a last semicolon counts as a piece, so C:\A; has 2. Appending puts a semicolon
  // before the folder only where one is missing, and does not look for duplicates. Removal drops
  // every match, ignoring case, and empty pieces too: C:\A;;c:\a;D:\B becomes D:\B;.
  const Case cases[] = {
      {"", "C:\\Q", 1, false, "C:\\Q;", ""},
      {"C:\\A;D:\\B", "C:\\Q", 2, false, "C:\\A;D:\\B;C:\\Q;", "C:\\A;D:\\B;"},
      {"C:\\A;", "C:\\Q", 2, false, "C:\\A;C:\\Q;", "C:\\A;"},
      {"C:\\A;c:\\q\\插件;", "C:\\Q\\插件", 3, true, "C:\\A;c:\\q\\插件;C:\\Q\\插件;", "C:\\A;"},
      {"C:\\A;;c:\\a;D:\\B", "C:\\A", 4, true, "C:\\A;;c:\\a;D:\\B;C:\\A;", "D:\\B;"},
      {"C:\\A\\;D:\\B", "C:\\A", 2, false, "C:\\A\\;D:\\B;C:\\A;", "C:\\A\\;D:\\B;"},
      {"C:\\A", "C:\\A", 1, true, "C:\\A;C:\\A;", ""},
      {"C:\\A;", "c:\\a", 2, true, "C:\\A;c:\\a;", ""},
      {" C:\\A ;x", "C:\\A", 2, false, " C:\\A ;x;C:\\A;", " C:\\A ;x;"},
      {";;", "C:\\A", 3, false, ";;C:\\A;", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(SplitFolderList(c.list).size(), c.pieces);
    EXPECT_EQ(FolderListHolds(c.list, c.folder), c.holds);
    EXPECT_EQ(AppendToFolderList(c.list, c.folder), c.appended);
    EXPECT_EQ(RemoveFromFolderList(c.list, c.folder), c.removed);
  }
}

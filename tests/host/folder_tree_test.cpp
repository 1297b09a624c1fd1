// Folder trees meeting links, which the in-memory file system can make and Wine cannot:
// a link is never followed, whether the tree is removed, copied or searched for files.
#include <gtest/gtest.h>

#include "foundation/folder_tree.h"
#include "headless_machine_fixture.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/held_entry.h"
#include "platform/system_error.h"
#include "platform/text.h"

using namespace qlx;
namespace headless = qlx::platform::headless;
using headless::LinkKind;

namespace {

class FolderTreeLinksTest : public qlx::testing::HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    headless::AddDrive('D', 1u << 30);
    headless::PutFile("D:\\Projects\\plan.dwg", "dwg");
    headless::PutFile("D:\\Projects\\sub\\notes.txt", "notes");
  }

  // The user's folder, file by file: what a removal must leave as it was.
  static std::string Projects() {
    const std::string dump = headless::DumpFileSystem();
    std::string lines;
    for (size_t at = dump.find("D:\\Projects"); at != std::string::npos; at = dump.find("D:\\Projects", at + 1)) {
      lines += dump.substr(at, dump.find('\n', at) - at) + "\n";
    }
    return lines;
  }
};

}  // namespace

// Links inside a removed tree go as links (a folder link even when its target holds
// files); what they point to stays whole. A tree that is itself a link goes the same way.
TEST_F(FolderTreeLinksTest, RemovalTakesTheLinkNotTheTarget) {
  const std::string before = Projects();
  headless::PutFile("C:\\QLX\\a.dll", "a");
  headless::MakeLink("C:\\QLX\\图纸", "D:\\Projects", LinkKind::Directory);
  headless::MakeLink("C:\\QLX\\deep\\plan.dwg", "D:\\Projects\\plan.dwg", LinkKind::File);
  headless::MakeLink("C:\\QLX\\deep\\up", "C:\\QLX", LinkKind::Directory);
  headless::MakeLink("C:\\Elsewhere", "D:\\Projects", LinkKind::Directory);
  int files = 0;
  EXPECT_TRUE(DeleteFolderTree("C:\\QLX", [&] { ++files; }).empty());
  EXPECT_TRUE(DeleteFolderTree("C:\\Elsewhere").empty());
  EXPECT_EQ(files, 1) << "links are not files of the tree";
  EXPECT_FALSE(platform::PathExists("C:\\QLX"));
  EXPECT_FALSE(platform::PathExists("C:\\Elsewhere"));
  EXPECT_EQ(Projects(), before);
}

// A link that cannot be removed is what is left, named as a link; nothing behind it is touched.
TEST_F(FolderTreeLinksTest, LinkThatStaysIsReported) {
  headless::MakeLink("C:\\QLX\\图纸", "D:\\Projects", LinkKind::Directory);
  headless::InjectFileFault("C:\\QLX\\图纸", headless::FileFault::InUse);
  const auto left = DeleteFolderTree("C:\\QLX");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].path, "C:\\QLX\\图纸");
  EXPECT_TRUE(left[0].isLink);
  EXPECT_EQ(FailureReason(left[0]).rfind("a link, not removed: ", 0), 0u) << FailureReason(left[0]);
  EXPECT_TRUE(platform::PathExists("D:\\Projects\\sub\\notes.txt"));
}

// A folder holding only links (and empty folders) holds no file; a link itself holds none.
TEST_F(FolderTreeLinksTest, LinksHoldNoFile) {
  headless::MakeDirectories("C:\\Series\\empty");
  headless::MakeLink("C:\\Series\\图纸", "D:\\Projects", LinkKind::Directory);
  headless::MakeLink("C:\\Series\\empty\\plan.dwg", "D:\\Projects\\plan.dwg", LinkKind::File);
  EXPECT_TRUE(HoldsNoFile("C:\\Series"));
  EXPECT_TRUE(HoldsNoFile("C:\\Series\\图纸"));
  EXPECT_FALSE(HoldsNoFile("D:\\Projects"));
}

// A copy leaves every link of the source out and names it, a loop to an ancestor too,
// and copies the rest; a source folder that cannot be listed is named with its reason.
TEST_F(FolderTreeLinksTest, CopyLeavesLinksOutAndNamesWhatIsMissing) {
  headless::PutFile("C:\\Setup\\Payload\\a.dll", "a");
  headless::PutFile("C:\\Setup\\Payload\\locked\\b.dll", "b");
  headless::MakeLink("C:\\Setup\\Payload\\sub\\loop", "C:\\Setup\\Payload", LinkKind::Directory);
  headless::MakeLink("C:\\Setup\\Payload\\plan.dwg", "D:\\Projects\\plan.dwg", LinkKind::File);
  headless::InjectFileFault("C:\\Setup\\Payload\\locked", headless::FileFault::AccessDenied);
  headless::MakeDirectories("D:\\QLX");
  const auto failed = CopyFolderContents("C:\\Setup\\Payload", "D:\\QLX");
  std::string named;
  for (const TreeFailure& f : failed) named += f.path + " (" + FailureReason(f) + ")\n";
  EXPECT_EQ(named, "D:\\QLX\\locked (" + platform::SystemErrorText(5) + ")\n"
                   "D:\\QLX\\plan.dwg (a link, not followed)\n"
                   "D:\\QLX\\sub\\loop (a link, not followed)\n");
  EXPECT_EQ(platform::ReadFileBytes("D:\\QLX\\a.dll"), "a");
  EXPECT_TRUE(platform::IsDirectory("D:\\QLX\\sub"));
  EXPECT_FALSE(platform::PathExists("D:\\QLX\\sub\\loop"));
  EXPECT_FALSE(platform::PathExists("D:\\QLX\\plan.dwg"));
}

namespace {

// A standard user who can write in C:\QLX races the elevated removal: between two of its
// deletions they rename an entry of the tree away and put a link in its place.
class RemovalRaceTest : public qlx::testing::HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    headless::PutFile("C:\\Windows\\System32\\drivers\\disk.sys", "driver");
    headless::PutFile("C:\\Windows\\System32\\config\\SAM", "accounts");
    headless::PutFile("C:\\Windows\\QLX\\keep.dll", "keep");
    headless::PutFile("C:\\QLX\\a.dll", "a");
    headless::PutFile("C:\\QLX\\sub\\b.dll", "b");
    headless::PutFile("C:\\QLX\\sub\\c.dll", "c");
    headless::PutFile("C:\\QLX\\z.dll", "z");
  }

  static std::string SystemFiles() {
    return platform::ReadFileBytes("C:\\Windows\\System32\\drivers\\disk.sys").value_or("gone") + "," +
           platform::ReadFileBytes("C:\\Windows\\System32\\config\\SAM").value_or("gone") + "," +
           platform::ReadFileBytes("C:\\Windows\\QLX\\keep.dll").value_or("gone");
  }

  // Renames the entry away, as its owner may, and links its name elsewhere.
  static bool SwapForLink(const std::string& path, const std::string& target, LinkKind kind) {
    return platform::RenameEntry(path, "C:\\Users\\Public\\moved") && headless::MakeLink(path, target, kind);
  }
};

}  // namespace

// Whatever is swapped for a link between two deletions, nothing outside the tree goes:
// an entry not yet opened is opened as the link it has become and removed as one; a
// folder whose children are being deleted is held and cannot be renamed at all.
TEST_F(RemovalRaceTest, SwapBetweenTwoDeletionsRemovesNothingOutside) {
  const struct {
    const char* label;
    int afterDeletions;
    std::string swapped;
    std::string target;
    LinkKind kind;
    bool swapSucceeds;
  } cases[] = {
      {"a listed subfolder, for a junction to System32", 1, "C:\\QLX\\sub", "C:\\Windows\\System32",
       LinkKind::Directory, true},
      {"a listed file, for a link to a system file", 1, "C:\\QLX\\z.dll", "C:\\Windows\\System32\\config\\SAM",
       LinkKind::File, true},
      {"the subfolder being emptied", 2, "C:\\QLX\\sub", "C:\\Windows\\System32", LinkKind::Directory, false},
      {"the removed folder itself", 1, "C:\\QLX", "C:\\Windows\\System32", LinkKind::Directory, false},
  };
  for (const auto& c : cases) {
    SetUp();
    bool swapped = false;
    headless::AfterDeletions(c.afterDeletions, [&] { swapped = SwapForLink(c.swapped, c.target, c.kind); });
    const auto left = DeleteFolderTree("C:\\QLX");
    EXPECT_EQ(SystemFiles(), "driver,accounts,keep") << c.label;
    EXPECT_EQ(swapped, c.swapSucceeds) << c.label;
    EXPECT_TRUE(left.empty()) << c.label << ": " << (left.empty() ? "" : left[0].path);
    EXPECT_FALSE(platform::PathExists("C:\\QLX")) << c.label;
  }
}

// A folder another program holds without sharing its deletion (a console's current
// folder) stays, named as in use; everything inside it still goes.
TEST_F(RemovalRaceTest, FolderHeldElsewhereIsEmptiedAndNamed) {
  for (const std::string held : {"C:\\QLX\\sub", "C:\\QLX"}) {
    SetUp();
    const platform::HeldEntry console = platform::OpenAsItself(held, platform::OpenFor::Writing);
    const auto left = DeleteFolderTree("C:\\QLX");
    ASSERT_EQ(left.size(), 1u) << held;
    EXPECT_EQ(left[0].path, held);
    EXPECT_EQ(left[0].error, 32u) << held;
    EXPECT_TRUE(platform::ListDirectory(held)->empty()) << held;
    EXPECT_FALSE(platform::PathExists("C:\\QLX\\a.dll")) << held;
  }
}

// A removal goes ahead only on the place that was judged. The root itself swapped for a
// link since is that place, and goes as the link; a level above it swapped for a link
// leads elsewhere (C:\Windows\QLX), and nothing there is touched.
TEST_F(RemovalRaceTest, RootIsCheckedAsOpened) {
  const auto isJudged = [](const std::string& opened) { return platform::EqualsIgnoreCase(opened, "C:\\Inst\\QLX"); };
  headless::PutFile("C:\\Inst\\QLX\\a.dll", "a");
  ASSERT_TRUE(SwapForLink("C:\\Inst\\QLX", "C:\\Windows\\System32", LinkKind::Directory));
  EXPECT_TRUE(DeleteFolderTree("C:\\Inst\\QLX", {}, isJudged).empty());
  EXPECT_FALSE(platform::PathExists("C:\\Inst\\QLX"));

  ASSERT_TRUE(platform::RenameEntry("C:\\Users\\Public\\moved", "C:\\Inst\\QLX"));
  ASSERT_TRUE(platform::RenameEntry("C:\\Inst", "C:\\Users\\Public\\Inst"));
  ASSERT_TRUE(headless::MakeLink("C:\\Inst", "C:\\Windows", LinkKind::Directory));
  const auto left = DeleteFolderTree("C:\\Inst\\QLX", {}, isJudged);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(left[0].notAsJudged);
  EXPECT_EQ(FailureReason(left[0]), "not the place that was judged, nothing removed");
  EXPECT_EQ(SystemFiles(), "driver,accounts,keep");
}

// A copy never writes through a link at the destination, the destination folder itself
// included: each such link is named as not copied and what it points to stays as it was.
TEST_F(FolderTreeLinksTest, CopyNeverWritesThroughDestinationLinks) {
  const struct {
    const char* label;
    std::string destination;
    std::string link;
    std::string target;
    LinkKind kind;
    std::optional<std::string> keptDll;  // the rest is copied
  } cases[] = {
      {"a folder link", "D:\\QLX", "D:\\QLX\\sub", "C:\\Windows\\System32", LinkKind::Directory, "new"},
      {"a file link", "D:\\QLX", "D:\\QLX\\win.ini", "C:\\Windows\\win.ini", LinkKind::File, "new"},
      {"the destination itself", "D:\\QLX", "D:\\QLX", "C:\\Windows", LinkKind::Directory, std::nullopt},
  };
  for (const auto& c : cases) {
    SetUp();
    headless::PutFile("D:\\QLX\\kept.dll", "old");
    headless::PutFile("C:\\Windows\\win.ini", "[fonts]");
    headless::PutFile("C:\\Setup\\Payload\\win.ini", "payload");
    headless::PutFile("C:\\Setup\\Payload\\sub\\disk.sys", "payload");
    headless::PutFile("C:\\Setup\\Payload\\kept.dll", "new");
    ASSERT_TRUE(headless::MakeLink(c.link, c.target, c.kind)) << c.label;
    const auto failed = CopyFolderContents("C:\\Setup\\Payload", c.destination);
    ASSERT_EQ(failed.size(), 1u) << c.label;
    EXPECT_EQ(failed[0].path, c.link) << c.label;
    EXPECT_TRUE(failed[0].isLink) << c.label;
    EXPECT_EQ(FailureReason(failed[0]), "a link, not followed") << c.label;
    EXPECT_EQ(platform::ReadFileBytes("C:\\Windows\\win.ini"), "[fonts]") << c.label;
    EXPECT_FALSE(platform::PathExists("C:\\Windows\\System32\\disk.sys")) << c.label;
    EXPECT_FALSE(platform::PathExists("C:\\Windows\\kept.dll")) << c.label;
    EXPECT_TRUE(platform::IsLink(c.link)) << c.label;
    EXPECT_EQ(platform::ReadFileBytes("D:\\QLX\\kept.dll"), c.keptDll) << c.label;
  }
}

// A single file (the uninstaller, the control, a common file) is copied as a tree's
// files are: replaced when there, never written through a link at its name or its folder.
TEST_F(FolderTreeLinksTest, OneFileIsNeverCopiedThroughALink) {
  const struct {
    const char* label;
    std::function<void()> machine;
    std::string failedPath;  // "" when copied
    bool isLink;
  } cases[] = {
      {"a new file", [] { headless::MakeDirectories("D:\\QLX"); }, "", false},
      {"a file replaced", [] { headless::PutFile("D:\\QLX\\qlx.dll", "old"); }, "", false},
      {"a file link", [] { headless::MakeLink("D:\\QLX\\qlx.dll", "C:\\Windows\\win.ini", LinkKind::File); },
       "D:\\QLX\\qlx.dll", true},
      {"a folder link", [] { headless::MakeLink("D:\\QLX", "C:\\Windows", LinkKind::Directory); }, "D:\\QLX", true},
      {"no folder", [] {}, "D:\\QLX\\qlx.dll", false},
  };
  for (const auto& c : cases) {
    SetUp();
    headless::PutFile("C:\\Windows\\win.ini", "[fonts]");
    headless::PutFile("C:\\Setup\\qlx.dll", "new");
    c.machine();
    const std::optional<TreeFailure> failure = CopyOneFile("C:\\Setup\\qlx.dll", "D:\\QLX\\qlx.dll");
    EXPECT_EQ(failure ? failure->path : "", c.failedPath) << c.label;
    EXPECT_EQ(failure && failure->isLink, c.isLink) << c.label;
    EXPECT_EQ(platform::ReadFileBytes("C:\\Windows\\win.ini"), "[fonts]") << c.label;
    EXPECT_FALSE(platform::PathExists("C:\\Windows\\qlx.dll")) << c.label;
    if (c.failedPath.empty()) {
      EXPECT_EQ(platform::ReadFileBytes("D:\\QLX\\qlx.dll"), "new") << c.label;
    }
  }
}

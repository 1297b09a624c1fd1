// Folder trees meeting links, which the in-memory file system can make and Wine cannot:
// a link is never followed, whether the tree is removed, copied or searched for files.
#include <gtest/gtest.h>

#include "foundation/folder_tree.h"
#include "headless_machine_fixture.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/system_error.h"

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

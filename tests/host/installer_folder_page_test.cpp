#include <gtest/gtest.h>

#include "installer_wizard_fixture.h"

using namespace qlx;
using namespace qlx::testing;
using platform::MessageAnswer;

namespace {

class FolderPageTest : public WizardFixture {
 protected:
  platform::TextBox& Box() { return Control<platform::TextBox>("Form7", "Text1"); }
  std::string Required() { return Control<platform::Label>("Form7", "Label7").Text(); }
  std::string Free() { return Control<platform::Label>("Form7", "Label8").Text(); }
  bool NextEnabled() { return Control<platform::PushButton>("Form7", "command2").IsEnabled(); }
};

}  // namespace

// The page proposes the default folder and shows the ticked versions' product folders
// plus the common files (1 + 2 + 0.5 MB) against the drive's free space.
TEST_F(FolderPageTest, ShowsDefaultFolderAndSpace) {
  StartWizard();
  WalkToFolderPage();
  EXPECT_EQ(Box().Text(), kDefaultFolder);
  EXPECT_EQ(Required(), "3.5");
  EXPECT_EQ(Free(), "51200.0");
  EXPECT_TRUE(NextEnabled());
  EXPECT_TRUE(Box().IsEnabled());
  EXPECT_EQ(Page("Form7").Title(), kTitle);
  EXPECT_FALSE(Page("Form7").IsTopmost());
  EXPECT_EQ(wizard->Session().State().requiredBytes, static_cast<int64_t>(3 * kMiB + kMiB / 2));
  EXPECT_TRUE(MessageTexts().empty());
}

// Every change of the folder text keeps the product suffix at its end and the path
// normalized, in one pass: the handling that its own rewrite fires again leaves the
// text alone (no second suffix, no second leading "\" dropped). The free space follows
// the new drive; a folder that is not a full local path has no drive (free 0) and keeps
// Next, whose message says why it is refused.
TEST_F(FolderPageTest, FolderChangesKeepSuffixAndNormalize) {
  headless::AddDrive('D', 2 * kMiB);
  StartWizard();
  WalkToFolderPage();
  const std::string suffixed = std::string("青龙系列\\QLX4.0");
  const struct { std::string typed; std::string shown; const char* free; bool next; } cases[] = {
      {"D", std::string("D") + kSuffix, ".0", true},
      {"E:\\Apps", std::string("E:\\Apps") + kSuffix, ".0", false},
      {std::string("C://X\\\\\\\\Y") + kSuffix, std::string("C:\\X\\Y") + kSuffix, "51200.0", true},
      {"\\\\server\\share", std::string("\\server\\share") + kSuffix, ".0", true},
      {"", suffixed, ".0", true},
      {"\\", kSuffix, ".0", true},
      {std::string("D:\\") + kSuffix, std::string("D:") + kSuffix, "2.0", false},
  };
  for (const auto& c : cases) {
    headless::UserType(Box(), c.typed);
    EXPECT_EQ(Box().Text(), c.shown) << c.typed;
    EXPECT_EQ(Free(), c.free) << c.typed;
    EXPECT_EQ(NextEnabled(), c.next) << c.typed;
  }
  EXPECT_TRUE(MessageTexts().empty());
}

// The browser picks a folder: a drive root gets the suffix after a single "\", a folder
// already ending in the product's folders stays; cancelling changes nothing.
TEST_F(FolderPageTest, BrowseAppendsProductFolders) {
  headless::AddDrive('D', 100 * kMiB);
  StartWizard();
  WalkToFolderPage();
  const struct { std::optional<std::string> picked; std::string shown; } cases[] = {
      {std::string("D:\\"), std::string("D:") + kSuffix},
      {std::string("D:\\Tools") + kSuffix, std::string("D:\\Tools") + kSuffix},
      {std::string("C:\\Apps\0junk", 12), std::string("C:\\Apps") + kSuffix},
      {std::nullopt, std::string("C:\\Apps") + kSuffix},
  };
  for (const auto& c : cases) {
    headless::QueueFolderChoice(c.picked);
    ASSERT_TRUE(Click("Form7", "command4"));
    EXPECT_EQ(Box().Text(), c.shown);
  }
  EXPECT_EQ(headless::FolderBrowserTitles(), std::vector<std::string>(4, "选择目录"));
}

// Next stays enabled when the shown numbers are equal; with less free space it is
// disabled, the page says so when shown, and Shift+N does nothing.
TEST_F(FolderPageTest, SpaceTestComparesShownNumbers) {
  headless::SetFreeBytes('C', 3 * kMiB + kMiB / 2 - 100);
  StartWizard();
  WalkToFolderPage();
  EXPECT_EQ(Free(), "3.5");
  EXPECT_TRUE(NextEnabled());
  EXPECT_TRUE(MessageTexts().empty());
  Click("Form7", "command1");
  headless::SetFreeBytes('C', 3 * kMiB);
  Click("Form4", "command2");
  ASSERT_EQ(MessageTexts(), std::vector<std::string>{"当前磁盘空间不足！"});
  EXPECT_EQ(headless::MessageBoxes()[0].title, "提示");
  EXPECT_FALSE(NextEnabled());
  Chord('N');
  EXPECT_EQ(VisibleName(), "Form7");
}

// The required space follows the ticks at every showing; product folders of 0 bytes
// leave out the common files too.
TEST_F(FolderPageTest, RequiredSpaceFollowsTicks) {
  StartWizard();
  WalkToFolderPage();
  Click("Form7", "command1");
  headless::UserTick(Control<platform::CheckList>("Form4", "List1"), 2, false);
  Click("Form4", "command2");
  EXPECT_EQ(Required(), "1.5");
  Click("Form7", "command1");
  platform::DeleteFileAt("C:\\Setup\\payload\\AutoCAD2010\\qlx.lsp");
  Click("Form4", "command2");
  EXPECT_EQ(Required(), ".0");
}

// Next creates every missing level, records the install and shared folders and moves
// on; a folder that cannot be created is reported and the page stays.
TEST_F(FolderPageTest, NextCreatesFolderOrReportsFailure) {
  StartWizard();
  WalkToFolderPage();
  headless::InjectFileFault("C:\\Denied", headless::FileFault::AccessDenied);
  headless::UserType(Box(), "C:\\Denied\\Apps");
  ASSERT_TRUE(Click("Form7", "command2"));
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{std::string("文件夹‘C:\\Denied\\Apps") + kSuffix + "’创建失败，请重新选择！"});
  EXPECT_EQ(headless::MessageBoxes()[0].title, "错误");
  EXPECT_EQ(VisibleName(), "Form7");
  headless::UserType(Box(), "C:\\Deep\\Apps");
  const std::string folder = std::string("C:\\Deep\\Apps") + kSuffix;
  ASSERT_EQ(Box().Text(), folder);
  Click("Form7", "command2");
  EXPECT_TRUE(platform::IsDirectory(folder));
  EXPECT_EQ(wizard->Session().State().installFolder, folder);
  EXPECT_EQ(wizard->Session().State().sharedFolder, folder + "\\QLX Shared");
  EXPECT_EQ(VisibleName(), "Form6");
}

// A product already installed for some version keeps its recorded folder as recorded
// (normalized), suffix or not; it cannot be changed by typing, browsing or Shift+H.
TEST_F(FolderPageTest, AlreadyInstalledFolderIsFixed) {
  const struct { std::string recorded; std::string shown; } cases[] = {
      {std::string("C:\\Old") + kSuffix, std::string("C:\\Old") + kSuffix},
      {"C:\\Elsewhere\\QLX", "C:\\Elsewhere\\QLX"},
      {"C:/Tools//QLX", "C:\\Tools\\QLX"},
  };
  for (const auto& c : cases) {
    SetUp();
    PutRegString(platform::RegRoot::LocalMachine, kProductKey, "[Win32]AutoCAD2010简体中文版", "Y",
                 platform::RegView::Default);
    PutRegString(platform::RegRoot::LocalMachine, kProductKey, "InstallPath", c.recorded, platform::RegView::Default);
    StartWizard();
    WalkToFolderPage();
    EXPECT_EQ(Box().Text(), c.shown) << c.recorded;
    EXPECT_FALSE(Box().IsEnabled());
    EXPECT_FALSE(headless::UserType(Box(), "D"));
    EXPECT_FALSE(Click("Form7", "command4"));
    Chord('H');
    EXPECT_TRUE(headless::FolderBrowserTitles().empty());
    TearDown();
  }
}

// With an empty series name the suffix holds "\\", which normalizing collapses; the
// change handling still settles on one suffix.
TEST_F(FolderPageTest, EmptySeriesNameSettles) {
  WriteConfig(SampleConfigWith("基本信息", "产品英文名称=QLX\n产品版本编号=4.0\n"));
  StartWizard();
  WalkToFolderPage();
  headless::UserType(Box(), "D");
  EXPECT_EQ(Box().Text(), "D\\QLX4.0");
  headless::UserType(Box(), "C:\\Apps\\QLX4.0");
  EXPECT_EQ(Box().Text(), "C:\\Apps\\QLX4.0");
}

// A typed folder that is not a full local path (relative, drive-relative, on a share)
// is refused at Next with the reason: the page stays and nothing is made.
TEST_F(FolderPageTest, NextRefusesAFolderThatIsNotAFullLocalPath) {
  StartWizard();
  WalkToFolderPage();
  for (const char* typed : {"CAD", "C:CAD", "\\\\server\\share"}) {
    headless::UserType(Box(), typed);
    const std::string shown = Box().Text();
    const std::string before = headless::DumpFileSystem();
    const size_t shownBoxes = headless::MessageBoxes().size();
    EXPECT_TRUE(Click("Form7", "command2")) << typed;
    EXPECT_EQ(VisibleName(), "Form7") << typed;
    ASSERT_EQ(headless::MessageBoxes().size(), shownBoxes + 1) << typed;
    EXPECT_EQ(headless::MessageBoxes().back().text,
              "文件夹‘" + shown + "’不是完整的本地路径（应以盘符开头，如 C:\\Program Files），请重新选择！");
    EXPECT_EQ(headless::MessageBoxes().back().title, "错误");
    EXPECT_EQ(headless::DumpFileSystem(), before) << typed;
  }
}

#include <gtest/gtest.h>

#include "installer/version_page.h"
#include "installer_wizard_fixture.h"

using namespace qlx;
using namespace qlx::testing;

namespace {

using ItemList = std::vector<std::pair<std::string, bool>>;

class VersionPageTest : public WizardFixture {
 protected:
  platform::CheckList& List() { return Control<platform::CheckList>("Form4", "List1"); }

  ItemList Items() {
    ItemList items;
    for (int i = 0; i < List().Count(); ++i) items.emplace_back(List().ItemText(i), List().IsTicked(i));
    return items;
  }
};

}  // namespace

// The list is filled while hidden, in section order, every item without a status
// suffix ticked; the page header and title are in place when it is first shown.
TEST_F(VersionPageTest, PreselectsInstallableItems) {
  StartWizard();
  EXPECT_EQ(Items(), (ItemList{{kItem2010, true}, {kItem2014, false}, {kItem2018, true}}));
  WalkToVersionPage();
  EXPECT_EQ(Control<platform::Label>("Form4", "Label2").Text(),
            "                                                           选择安装");
  EXPECT_EQ(Control<platform::Label>("Form4", "Label3").Text(), "   请选择您要安装的版本。");
  EXPECT_TRUE(Page("Form4").IsTopmost());
}

// An item with a status suffix springs back unticked; others tick and untick freely.
TEST_F(VersionPageTest, StatusItemsCannotBeTicked) {
  StartWizard();
  WalkToVersionPage();
  EXPECT_TRUE(headless::UserTick(List(), 1, true));
  EXPECT_TRUE(headless::UserTick(List(), 2, false));
  EXPECT_EQ(Items(), (ItemList{{kItem2010, true}, {kItem2014, false}, {kItem2018, false}}));
  headless::UserTick(List(), 2, true);
  EXPECT_TRUE(List().IsTicked(2));
}

// Detection, not the item text, says what may be ticked: a language that ends in ")"
// is ticked at first, takes a tick again and its section is installed.
TEST_F(VersionPageTest, LanguageEndingInParenthesisCanBeTicked) {
  std::string config = kSampleConfig;
  const size_t language = config.find("平台语言=简体中文版");
  config.replace(language, std::string("平台语言=简体中文版").size(), "平台语言=中文版(64位)");
  WriteConfig(config);
  StartWizard();
  WalkToVersionPage();
  const std::string item = "[Win32]For AutoCAD2010中文版(64位)";
  EXPECT_EQ(Items(), (ItemList{{item, true}, {kItem2014, false}, {kItem2018, true}}));
  headless::UserTick(List(), 0, false);
  EXPECT_TRUE(headless::UserTick(List(), 0, true));
  headless::UserTick(List(), 2, false);
  EXPECT_EQ(Items(), (ItemList{{item, true}, {kItem2014, false}, {kItem2018, false}}));
  Click("Form4", "command2");
  EXPECT_EQ(VisibleName(), "Form7");
  EXPECT_EQ(wizard->Session().Ticked(), (std::vector<int>{0}));
}

// Leaving with nothing ticked reaches the finish page, clears the selection flag and
// creates nothing.
TEST_F(VersionPageTest, NothingTickedLeadsToFinish) {
  StartWizard();
  WalkToVersionPage();
  headless::UserTick(List(), 0, false);
  headless::UserTick(List(), 2, false);
  const std::string before = headless::DumpFileSystem() + headless::DumpRegistry();
  Click("Form4", "command2");
  EXPECT_EQ(VisibleName(), "Form6");
  EXPECT_FALSE(wizard->Session().HasChoice());
  EXPECT_EQ(headless::FindWindowNamed("Form7"), nullptr);
  EXPECT_EQ(headless::DumpFileSystem() + headless::DumpRegistry(), before);
  Click("Form6", "command2");
  EXPECT_TRUE(headless::ProgramEnded());
}

// With every version carrying a status (AutoCAD gone, product already installed) none
// is ticked, the already-installed flag is set and Next goes to the finish page.
TEST_F(VersionPageTest, AllItemsWithStatus) {
  PutRegString(platform::RegRoot::LocalMachine, kProductKey, "[Win32]AutoCAD2010简体中文版", "Y",
               platform::RegView::Default);
  platform::RemoveEmptyDirectory("C:\\Program Files\\AutoCAD 2018");
  StartWizard();
  EXPECT_EQ(Items(), (ItemList{{"[Win32]For AutoCAD2010简体中文版(已安装本产品)", false},
                            {kItem2014, false},
                            {"[Win64]For AutoCAD2018简体中文版(CAD被非法移动)", false}}));
  EXPECT_TRUE(wizard->Session().State().alreadyInstalled);
  WalkToVersionPage();
  Click("Form4", "command2");
  EXPECT_EQ(VisibleName(), "Form6");
}

// Each item carries its own platform section: a section left out of the list does not
// shift the sections later items stand for.
TEST_F(VersionPageTest, ItemsKeepTheirSections) {
  std::string config = kSampleConfig;
  config.replace(config.find("平台语言=简体中文版\n产品路径=$(CurDirPth)\\payload\\$(ModAppPlf)|$(IstDirPth)\\$(ModAppPlf)\n注册项值=R19.1"),
                 std::string("平台语言=简体中文版\n").size(), "");
  WriteConfig(config);
  StartWizard();
  EXPECT_EQ(Items(), (ItemList{{kItem2010, true}, {kItem2018, true}}));
  EXPECT_EQ(wizard->Session().Ticked(), (std::vector<int>{0, 2}));
}

#include <gtest/gtest.h>

#include "installer_wizard_fixture.h"

using namespace qlx;
using namespace qlx::testing;

namespace {

class FinishPageTest : public WizardFixture {
 protected:
  void WalkToFinishPage() {
    WalkToVersionPage();
    headless::UserTick(Control<platform::CheckList>("Form4", "List1"), 0, false);
    headless::UserTick(Control<platform::CheckList>("Form4", "List1"), 2, false);
    Click("Form4", "command2");
    ASSERT_EQ(VisibleName(), "Form6");
  }
};

}  // namespace

// The finish page names the product, offers only Finish, and with "了解更多软件" ticked
// opens the company's address before the program ends.
TEST_F(FinishPageTest, TextsAndFinishWithWebPage) {
  StartWizard();
  WalkToFinishPage();
  EXPECT_EQ(Control<platform::Label>("Form6", "Label1").Text(), "安装成功");
  EXPECT_EQ(Control<platform::Label>("Form6", "Label2").Text(), "QLX4.0安装已完成。");
  EXPECT_EQ(Control<platform::Label>("Form6", "Label3").Text(), "感谢您选择QLX4.0。");
  EXPECT_EQ(Control<platform::PushButton>("Form6", "command2").Text(), "完成<F>");
  for (const char* disabled : {"command1", "command3"}) {
    EXPECT_FALSE(Control<platform::PushButton>("Form6", disabled).IsEnabled()) << disabled;
    // Unlike the uninstaller's, drawn in the system's own grey.
    EXPECT_EQ(Control<platform::PushButton>("Form6", disabled).ForeColor(),
              platform::Color::System(platform::SystemColor::ButtonText))
        << disabled;
  }
  EXPECT_TRUE(Control<platform::CheckBox>("Form6", "Check1").IsChecked());
  EXPECT_TRUE(Page("Form6").IsTopmost());
  Click("Form6", "command2");
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(headless::OpenedWebAddresses(), std::vector<std::string>{"http://www.example.com/qlx"});
}

// Unticked, Finish ends the program without opening anything.
TEST_F(FinishPageTest, FinishWithoutWebPage) {
  StartWizard();
  WalkToFinishPage();
  Click("Form6", "Check1");
  Click("Form6", "command2");
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_TRUE(headless::OpenedWebAddresses().empty());
}

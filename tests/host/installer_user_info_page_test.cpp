#include <gtest/gtest.h>

#include "installer/user_info_page.h"
#include "installer_wizard_fixture.h"

using namespace qlx;
using namespace qlx::testing;

namespace {

class UserInfoPageTest : public WizardFixture {};

}  // namespace

// Windows 9x keeps the registered owner under Windows, every other under Windows NT.
TEST(RegisteredOwnerKey, ByWindowsFamily) {
  for (const char* name : {"Windows 95", "Windows 98", "Windows ME"}) {
    EXPECT_EQ(installer::RegisteredOwnerKey(name), "SOFTWARE\\Microsoft\\Windows\\CurrentVersion") << name;
  }
  for (const char* name : {"Windows 7", "", "Unknown"}) {
    EXPECT_EQ(installer::RegisteredOwnerKey(name), "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion") << name;
  }
}

// The boxes start with the registered owner and organization, empty when missing, and
// keep what the user typed across going back and forth.
TEST_F(UserInfoPageTest, ProposesRegisteredOwnerAndKeepsTyping) {
  PutRegString(platform::RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "RegisteredOwner",
               "张三", platform::RegView::Default);
  StartWizard();
  Click("Form1", "command2");
  Click("Form2", "Option1");
  Click("Form2", "command2");
  auto& name = Control<platform::TextBox>("Form3", "Text1");
  auto& company = Control<platform::TextBox>("Form3", "Text2");
  EXPECT_EQ(name.Text(), "张三");
  EXPECT_EQ(company.Text(), "");
  EXPECT_TRUE(Page("Form3").IsTopmost());
  headless::UserType(company, "青龙");
  Click("Form3", "command1");
  Click("Form2", "command2");
  EXPECT_EQ(company.Text(), "青龙");
  Click("Form3", "command2");
  EXPECT_EQ(VisibleName(), "Form4");
}

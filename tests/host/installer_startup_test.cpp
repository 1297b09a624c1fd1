#include <gtest/gtest.h>

#include "config/program_configuration.h"
#include "installer/startup.h"
#include "installer_wizard_fixture.h"
#include "platform/exit_code.h"

using namespace qlx;
using namespace qlx::testing;

namespace {

class StartupTest : public WizardFixture {};

}  // namespace

// The configuration is the program's own name with ".ini", beside it.
TEST(StartupPaths, ConfigurationBesideProgram) {
  EXPECT_EQ(ConfigurationPathFor("C:\\Setup\\QlxInstaller.exe"), "C:\\Setup\\QlxInstaller.ini");
  EXPECT_EQ(ConfigurationPathFor("D:\\a.b\\Setup"), "D:\\a.b\\Setup.ini");
  EXPECT_EQ(ConfigurationPathFor("E:\\x.y.exe"), "E:\\x.y.ini");
  EXPECT_EQ(FolderOf("E:\\x.y.exe"), "E:");
}

// Without its configuration the installer shows the error before any page, and ends
// without putting the button control in place.
TEST_F(StartupTest, MissingConfigurationEndsBeforeAnyPage) {
  headless::SetProgramFilePath("C:\\Setup\\Other.exe");
  StartWizard();
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(headless::ProgramExitCode(), platform::kExitNoConfiguration);
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  const auto& box = headless::MessageBoxes()[0];
  EXPECT_EQ(box.text, "安装配置文件不存在，安装中止！");
  EXPECT_EQ(box.title, "错误");
  EXPECT_EQ(box.icon, platform::MessageIcon::Error);
  EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
  EXPECT_EQ(VisiblePage(), nullptr);
  EXPECT_EQ(headless::FindWindowNamed("Form1"), nullptr);
  EXPECT_EQ(headless::RunCount(kSystemButtonControl, "DllRegisterServer"), 0);
  EXPECT_FALSE(platform::PathExists(kSystemButtonControl));
}

// The button control is copied into the SysWOW64 form of the system folder only when
// missing there, and registered there at every start; a failed registration is told
// with "提示" and start-up goes on.
struct ButtonControlCase {
  const char* label;
  bool alreadyInSystem;
  bool inSetup;
  headless::FakeExport entry;
  bool registered;
};
class ButtonControlTest : public WizardFixture, public ::testing::WithParamInterface<ButtonControlCase> {};

TEST_P(ButtonControlTest, CopiedWhenMissingAndRegisteredEveryStart) {
  const ButtonControlCase& c = GetParam();
  if (c.alreadyInSystem) headless::PutFile(kSystemButtonControl, "old control");
  if (!c.inSetup) platform::DeleteFileAt("C:\\Setup\\xpbutton.ocx");
  headless::ResetLibraries();
  if (c.alreadyInSystem || c.inSetup) headless::AddFakeLibrary(kSystemButtonControl, {{"DllRegisterServer", c.entry}});
  StartWizard();
  EXPECT_FALSE(headless::ProgramEnded());
  EXPECT_EQ(VisibleName(), "Form1");
  const std::optional<std::string> expectedBytes =
      c.alreadyInSystem ? std::optional<std::string>("old control")
                        : c.inSetup ? std::optional<std::string>("control") : std::nullopt;
  EXPECT_EQ(platform::ReadFileBytes(kSystemButtonControl), expectedBytes);
  const std::vector<std::string> expected =
      c.registered ? std::vector<std::string>{}
                   : std::vector<std::string>{"控件：xpbutton.ocx注册失败，可能影响程序运行，请手动注册！"};
  EXPECT_EQ(MessageTexts(), expected);
  for (const auto& box : headless::MessageBoxes()) EXPECT_EQ(box.title, "提示");
}
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonControlTest,
    ::testing::Values(ButtonControlCase{"Copied", false, true, headless::FakeExport::Succeeds, true},
                      ButtonControlCase{"AlreadyThere", true, true, headless::FakeExport::Succeeds, true},
                      ButtonControlCase{"EntryFailsInTime", true, false, headless::FakeExport::Fails, false},
                      ButtonControlCase{"MissingEverywhere", false, false, headless::FakeExport::Succeeds, false},
                      ButtonControlCase{"EntryBlocks", true, true, headless::FakeExport::Blocks, false}),
    [](const auto& info) { return std::string(info.param.label); });

// On 32-bit Windows the system folder stays System32 and the control goes there.
TEST_F(StartupTest, ThirtyTwoBitWindowsKeepsSystem32) {
  platform::RemoveEmptyDirectory("C:\\Windows\\SysWOW64");
  headless::SetMachineIs64Bit(false);
  headless::ResetLibraries();
  headless::AddFakeLibrary("C:\\Windows\\system32\\xpbutton.ocx", {{"DllRegisterServer", headless::FakeExport::Succeeds}});
  StartWizard();
  EXPECT_FALSE(Windows64Flag());
  EXPECT_EQ(wizard->Session().State().systemFolder, "C:\\Windows\\system32");
  EXPECT_TRUE(platform::PathExists("C:\\Windows\\system32\\xpbutton.ocx"));
  EXPECT_TRUE(MessageTexts().empty());
}

// A configuration without identity still starts, with texts built from empty values.
TEST_F(StartupTest, EmptyIdentityBuildsTextsFromEmptyValues) {
  WriteConfig("[0]\n");
  StartWizard();
  EXPECT_EQ(Page("Form1").Title(), "安装程序");
  EXPECT_EQ(Control<platform::Label>("Form1", "Label2").Text(), "欢迎使用  安装程序。");
}

#include <gtest/gtest.h>

#include "installer_wizard_fixture.h"
#include "platform/exit_code.h"

using namespace qlx;
using namespace qlx::testing;
using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

class PreInstallChecksTest : public WizardFixture {
 protected:
  void ConfigureList(const std::string& section, const std::string& lines) {
    WriteConfig(SampleConfigWith(section, lines));
  }

  void ExpectOneMessage(const std::string& text, const std::string& title, MessageIcon icon, MessageButtons buttons) {
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    const auto& box = headless::MessageBoxes()[0];
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.buttons, buttons);
  }

  // Refused at start-up with the refusal's own code, whatever the user answered.
  void ExpectEndedWithoutPage(int exitCode) {
    EXPECT_TRUE(headless::ProgramEnded());
    EXPECT_EQ(headless::ProgramExitCode(), exitCode);
    EXPECT_EQ(VisiblePage(), nullptr);
  }
};

// One run of the installer for each answer to its question.
class PreInstallAnswerTest : public PreInstallChecksTest, public ::testing::WithParamInterface<MessageAnswer> {};

const char* const kOldReleaseQuestion = "您已经安装过旧版本QLX3.0,是（安全卸载）否（强制卸载：无法安全卸载时使用）将其卸载？";

}  // namespace

// Without administrator rights the user is asked; No ends as the user's exit, Yes goes on.
using NonAdministratorTest = PreInstallAnswerTest;
TEST_P(NonAdministratorTest, Asked) {
  const MessageAnswer answer = GetParam();
  headless::SetAdministrator(false);
  headless::QueueMessageBoxAnswer(answer);
  StartWizard();
  ExpectOneMessage("您不具备当前计算机管理员身份，安装可能受限，是否继续安装？", "提示", MessageIcon::Question,
                   MessageButtons::YesNo);
  EXPECT_EQ(headless::ProgramEnded(), answer == MessageAnswer::No);
  if (answer == MessageAnswer::No) {
    EXPECT_EQ(headless::ProgramExitCode(), platform::kExitUserCancelled);
  }
  EXPECT_EQ(VisibleName(), answer == MessageAnswer::Yes ? "Form1" : "");
}
INSTANTIATE_TEST_SUITE_P(Answers, NonAdministratorTest, ::testing::Values(MessageAnswer::No, MessageAnswer::Yes));

// A running AutoCAD, in any letter case, refuses the installation with "警告".
TEST_F(PreInstallChecksTest, RunningAutoCadRefused) {
  headless::SetRunningProcesses({"explorer.exe", "ACAD.EXE"});
  StartWizard();
  ExpectOneMessage("AutoCAD正在运行，请先将其关闭！", "警告", MessageIcon::None, MessageButtons::Ok);
  ExpectEndedWithoutPage(platform::kExitRetryLater);
}

// Every configured process that runs is stopped through taskkill, the name passed as
// written (a blank included), up to the first empty key; the installer does not wait.
// A configured process that does not run costs no taskkill.
TEST_F(PreInstallChecksTest, ConfiguredProcessesStopped) {
  ConfigureList("结束进程", "进程-0=qlx helper.exe\n进程-1=idle.exe\n进程-2=OTHER.exe\n进程-4=never.exe\n");
  headless::SetRunningProcesses({"explorer.exe", "qlx helper.exe", "other.exe", "never.exe"});
  StartWizard();
  ASSERT_EQ(VisibleName(), "Form1");
  std::vector<std::string> stopped;
  for (const auto& started : headless::StartedPrograms()) {
    EXPECT_EQ(started.program, "C:\\Windows\\system32\\taskkill.exe");
    ASSERT_EQ(started.arguments.size(), 3u);
    stopped.push_back(started.arguments[2]);
  }
  EXPECT_EQ(stopped, (std::vector<std::string>{"qlx helper.exe", "OTHER.exe"}));
}

// The first listed older release whose uninstaller file exists is asked about; Yes runs
// it, No deletes it, Cancel does neither, and every answer ends the installer.
using OlderReleaseTest = PreInstallAnswerTest;
TEST_P(OlderReleaseTest, HandledAndInstallerEnds) {
  const char* uninstaller = "C:\\Windows\\SysWOW64\\QLX3.0Uninstall.exe";
  const MessageAnswer answer = GetParam();
  ConfigureList("卸载旧版",
      "旧版-0=QLX2.0|$(SysDirPth)\\QLX2.0Uninstall.exe\n旧版-1=bad\n"
      "旧版-2=QLX2.5|$(SysDirPth)\n旧版-3=QLX3.0|$(SysDirPth)\\QLX3.0Uninstall.exe\n");
  headless::PutFile(uninstaller, "old");
  headless::QueueMessageBoxAnswer(answer);
  StartWizard();
  ExpectOneMessage(kOldReleaseQuestion, "提示", MessageIcon::Question, MessageButtons::YesNoCancel);
  ExpectEndedWithoutPage(platform::kExitOlderRelease);
  const bool ran = !headless::StartedPrograms().empty() && headless::StartedPrograms().back().program == uninstaller;
  EXPECT_EQ(ran, answer == MessageAnswer::Yes);
  EXPECT_EQ(platform::PathExists(uninstaller), answer != MessageAnswer::No);
}
INSTANTIATE_TEST_SUITE_P(Answers, OlderReleaseTest,
                         ::testing::Values(MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel));

// Without the product key the default folder is under Program Files; the shared folder
// and the Start menu folder follow.
TEST_F(PreInstallChecksTest, DefaultFolders) {
  StartWizard();
  EXPECT_EQ(wizard->Session().State().installFolder, kDefaultFolder);
  EXPECT_EQ(wizard->Session().State().sharedFolder, std::string(kDefaultFolder) + "\\QLX Shared");
  EXPECT_EQ(wizard->Session().State().commonProgramsFolder, "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs");
}

// With the product key, the recorded folder; the shared folder follows it.
TEST_F(PreInstallChecksTest, RecordedFolders) {
  PutRegString(platform::RegRoot::LocalMachine, kProductKey, "InstallPath", "D:\\Apps\\QLX", platform::RegView::Default);
  StartWizard();
  EXPECT_EQ(wizard->Session().State().installFolder, "D:\\Apps\\QLX");
  EXPECT_EQ(wizard->Session().State().sharedFolder, "D:\\Apps\\QLX\\QLX Shared");
}

// A listed source that is missing ends the installer with its expanded path; a folder,
// and a path using the default install folder, pass; an unexpanded token is reported.
struct SourceCase {
  const char* entry;
  const char* missingPath;  // null: the source is there
};
class SourceFilesTest : public PreInstallChecksTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SourceFilesTest, Verified) {
  const SourceCase& c = GetParam();
  headless::MakeDirectories(kDefaultFolder);
  ConfigureList("文件验证", std::string("文件-0=") + c.entry + "\n");
  StartWizard();
  if (c.missingPath == nullptr) {
    EXPECT_EQ(VisibleName(), "Form1") << c.entry;
    EXPECT_TRUE(headless::MessageBoxes().empty()) << c.entry;
  } else {
    ExpectOneMessage(std::string("安装源文件‘") + c.missingPath + "’可能被非法移动或删除，安装被迫中止！", "警告",
                     MessageIcon::None, MessageButtons::Ok);
    ExpectEndedWithoutPage(platform::kExitSourceMissing);
  }
}
INSTANTIATE_TEST_SUITE_P(Entries, SourceFilesTest,
                         ::testing::Values(SourceCase{"$(CurDirPth)\\payload\\Shared", nullptr},
                                           SourceCase{"$(IstDirPth)", nullptr},
                                           SourceCase{"$(CurDirPth)\\lost.dll", "C:\\Setup\\lost.dll"},
                                           SourceCase{"$(ModAppPlf)\\x", "$(ModAppPlf)\\x"}));

// AutoCAD is refused before any process is stopped or older release asked about.
TEST_F(PreInstallChecksTest, ChecksRunInOrder) {
  headless::SetRunningProcesses({"acad.exe"});
  ConfigureList("卸载旧版", "旧版-0=QLX3.0|$(CurDirPth)\\xpbutton.ocx\n");
  StartWizard();
  ExpectOneMessage("AutoCAD正在运行，请先将其关闭！", "警告", MessageIcon::None, MessageButtons::Ok);
  EXPECT_TRUE(headless::StartedPrograms().empty());
}

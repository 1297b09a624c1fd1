#include <gtest/gtest.h>

#include "headless_machine_fixture.h"
#include "platform/command_line.h"
#include "platform/exit_code.h"
#include "platform/file_system.h"
#include "platform/headless/desktop_control.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/ui_control.h"
#include "wizard/command_answer.h"
#include "wizard/command_options.h"

namespace qlx::wizard {
namespace {

using Sections = std::optional<std::vector<int>>;
using Text = std::optional<std::string>;

// The program name goes in front because the parser passes over the first argument: the empty line
// parses without error, while a bare word such as SILENT is refused.
ParsedCommandLine Parse(const std::string& line, Program program = Program::Installer) {
  return ParseCommandOptions(platform::SplitArguments("QlxInstaller.exe " + line), program);
}

// Every switch, with its value as the raw command line quotes it, in any case and with
// either lead character.
TEST(CommandOptions, ReadsEverySwitch) {
  // An empty optional stands for a switch that was not given, and /versions=ALL gives the same
  // empty value. Leading zeros are dropped, so 500,007 becomes 500 and 7.
  const struct {
    const char* line;
    Display display;
    bool help;
    Sections versions;
    Text folder, user, company, log;
  } cases[] = {
      {"", Display::Wizard, false, {}, {}, {}, {}, {}},
      {"/SILENT", Display::Silent, false, {}, {}, {}, {}, {}},
      {"-verysilent", Display::VerySilent, false, {}, {}, {}, {}, {}},
      {"/VerySilent /versions=ALL", Display::VerySilent, false, {}, {}, {}, {}, {}},
      {"/VERSIONS=0,2,4", Display::Wizard, false, std::vector<int>{0, 2, 4}, {}, {}, {}, {}},
      {"/versions=500,007", Display::Wizard, false, std::vector<int>{500, 7}, {}, {}, {}, {}},
      {"/DIR=\"D:\\CAD Tools\\青龙\" /USER=\"张 三\" -Company=青龙设计院 /LOG=\"C:\\logs\\qlx install.log\"",
       Display::Wizard, false, {}, "D:\\CAD Tools\\青龙", "张 三", "青龙设计院", "C:\\logs\\qlx install.log"},
      {"\"/DIR=C:\\a=b\"", Display::Wizard, false, {}, "C:\\a=b", {}, {}, {}},  // only the first "=" splits
      {"/?", Display::Wizard, true, {}, {}, {}, {}, {}},
      {"-help /silent", Display::Silent, true, {}, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = Parse(c.line);
    ASSERT_EQ(parsed.error, "") << c.line;
    const CommandOptions& o = parsed.options;
    EXPECT_EQ(o.display, c.display) << c.line;
    EXPECT_EQ(o.help, c.help) << c.line;
    EXPECT_EQ(o.versions, c.versions) << c.line;
    EXPECT_EQ(o.installFolder, c.folder) << c.line;
    EXPECT_EQ(o.userName, c.user) << c.line;
    EXPECT_EQ(o.company, c.company) << c.line;
    EXPECT_EQ(o.logPath, c.log) << c.line;
  }
}

// A command line that is not sound names what is wrong; nothing of it is to be acted on.
TEST(CommandOptions, RefusesWhatIsNotSound) {
  const struct {
    const char* line;
    Program program;
    const char* errorNames;  // part of the error text
  } cases[] = {
      {"/PASSIVE", Program::Installer, "/PASSIVE"},
      {"SILENT", Program::Installer, "SILENT"},
      {"/", Program::Installer, "“/”"},
      {"/LOG=a.txt -log=b.txt", Program::Installer, "重复"},
      {"/DIR=C:\\a /DIR=C:\\b", Program::Installer, "重复"},
      {"/S /SILENT", Program::Installer, "只能选用一个"},
      {"/LOG=", Program::Installer, "缺少值"},
      {"/NORESTART=1", Program::Installer, "不带值"},
      {"/SP", Program::Installer, "/SP"},
      {"/REPAIR", Program::Uninstaller, "/REPAIR"},
      {"/SILENT /VERYSILENT", Program::Installer, "只能选用一个"},
      {"/SILENT=yes", Program::Installer, "不带值"},
      {"/HELP=1", Program::Installer, "不带值"},
      {"/DIR", Program::Installer, "缺少值"},
      {"/USER=", Program::Installer, "缺少值"},
      {"/VERSIONS=", Program::Installer, "缺少值"},
      {"/VERSIONS=0,,2", Program::Installer, "0,,2"},
      {"/VERSIONS=0,2,", Program::Installer, "0,2,"},
      {"/VERSIONS=1-3", Program::Installer, "1-3"},
      {"/VERSIONS=501", Program::Installer, "501"},
      {"/VERSIONS=-1", Program::Installer, "-1"},
      {"/VERSIONS=+1", Program::Installer, "+1"},
      {"/VERSIONS=2,0,2", Program::Installer, "重复"},
      {"/VERSIONS=allx", Program::Installer, "allx"},
      {"/DIR=C:\\x", Program::Uninstaller, "/DIR"},  // the installer's switches are unknown to Uninstall
      {"/COMPANY=x", Program::Uninstaller, "/COMPANY"},
  };
  for (const auto& c : cases) {
    const std::string error = Parse(c.line, c.program).error;
    EXPECT_NE(error.find(c.errorNames), std::string::npos) << c.line << " gave: " << error;
  }
}

// What administrators type out of habit for other installers, and what a tool appends
// to the uninstall command (the same switch again), is read as what it means here.
TEST(CommandOptions, ReadsWhatAdministratorsType) {
  using Words = std::vector<std::string>;
  const struct {
    const char* line;
    Program program;
    Display display;
    bool repair;
    Words ignored;
    Text log;
  } cases[] = {
      {"/S", Program::Installer, Display::VerySilent, false, {}, {}},
      {"-quiet", Program::Uninstaller, Display::VerySilent, false, {}, {}},
      {"/qn /VERYSILENT", Program::Installer, Display::VerySilent, false, {}, {}},
      {"/VERYSILENT /VERYSILENT", Program::Uninstaller, Display::VerySilent, false, {}, {}},
      {"/SILENT /silent", Program::Installer, Display::Silent, false, {}, {}},
      {"/VERYSILENT /SUPPRESSMSGBOXES /NORESTART /SP- -nocancel", Program::Installer, Display::VerySilent, false,
       {"/SUPPRESSMSGBOXES", "/NORESTART", "/SP-", "-nocancel"}, {}},
      {"/VERYSILENT /LOG", Program::Installer, Display::VerySilent, false, {}, {}},
      {"/LOG=\"C:\\a b.log\" /LOG=\"C:\\a b.log\"", Program::Uninstaller, Display::Wizard, false, {}, "C:\\a b.log"},
      {"/REPAIR", Program::Installer, Display::Wizard, true, {}, {}},
      {"/REPAIR /VERYSILENT /REPAIR", Program::Installer, Display::VerySilent, true, {}, {}},
  };
  for (const auto& c : cases) {
    const ParsedCommandLine parsed = Parse(c.line, c.program);
    ASSERT_EQ(parsed.error, "") << c.line;
    EXPECT_EQ(parsed.options.display, c.display) << c.line;
    EXPECT_EQ(parsed.options.repair, c.repair) << c.line;
    EXPECT_EQ(parsed.options.ignored, c.ignored) << c.line;
    EXPECT_EQ(parsed.options.logPath, c.log) << c.line;
    EXPECT_EQ(parsed.options.Unattended(), c.display != Display::Wizard || c.repair) << c.line;
  }
}

// The help box lists each program's own switches.
TEST(CommandOptions, HelpListsTheProgramsSwitches) {
  const std::string installer = HelpText(Program::Installer);
  const std::string uninstaller = HelpText(Program::Uninstaller);
  // 1639 is the exit code the log shows for a bad command line, and both help texts must name it.
  for (const char* name : {"/SILENT", "/VERYSILENT", "/VERSIONS=", "/LOG=", "/?", "1639"}) {
    EXPECT_NE(installer.find(name), std::string::npos) << name;
    EXPECT_NE(uninstaller.find(name), std::string::npos) << name;
  }
  EXPECT_NE(installer.find("/DIR="), std::string::npos);
  EXPECT_EQ(uninstaller.find("/DIR="), std::string::npos);
}

}  // namespace
}  // namespace qlx::wizard

namespace qlx::wizard {
namespace {

class CommandAnswerTest : public qlx::testing::HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    platform::headless::ResetUi();
  }
  void TearDown() override {
    platform::headless::ResetUi();
    HeadlessMachineTest::TearDown();
  }

  // Gives the exit code when the run is to end, or nullopt when it is to go on. The parser and
  // AnswerHelpOrError get the same argument list.
  std::optional<int> Answer(const std::string& line) {
    const std::vector<std::string> arguments = platform::SplitArguments("Uninstall.exe " + line);
    return AnswerHelpOrError(ParseCommandOptions(arguments, Program::Uninstaller), arguments, Program::Uninstaller);
  }
};

// Help and a bad command line end the run before anything else: in a message box, or
// only in the log when a silent switch says nobody is there to read it.
TEST_F(CommandAnswerTest, HelpAndErrorsEndTheRunFirst) {
  namespace headless = platform::headless;
  EXPECT_EQ(Answer("/VERYSILENT /LOG=C:\\Temp\\u.log"), std::nullopt);
  EXPECT_TRUE(headless::MessageBoxes().empty());

  EXPECT_EQ(Answer("/help"), platform::kExitSuccess);
  // Boxes pile up over the test, so the expected count goes from 0 to 1 to 2 and stays at 2 for
  // the silent line. The assertion guards the index below it.
  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].text, HelpText(Program::Uninstaller));

  // An error outranks help: the line also asks for /?, yet the bad command line code comes back.
  EXPECT_EQ(Answer("/DIR=C:\\x /?"), platform::kExitBadCommandLine);
  ASSERT_EQ(headless::MessageBoxes().size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix check.
  EXPECT_EQ(headless::MessageBoxes()[1].text.rfind("命令行参数有误：无法识别的命令行参数“/DIR=C:\\x”", 0), 0u);
  EXPECT_EQ(headless::MessageBoxes()[1].title, "错误");

  // The silent switch and the log path count even after the faulty switch.
  EXPECT_EQ(Answer("/VERSIONS=x -verysilent /LOG=\"C:\\Windows\\Temp\\bad.log\""), platform::kExitBadCommandLine);
  EXPECT_EQ(headless::MessageBoxes().size(), 2u);
  // A missing log becomes an empty text, so the checks below fail with a message instead of
  // reading an absent value.
  const std::string log = platform::ReadFileBytes("C:\\Windows\\Temp\\bad.log").value_or("");
  EXPECT_NE(log.find("错误：命令行参数有误：/VERSIONS 的值“x”有误"), std::string::npos) << log;
  EXPECT_NE(log.find("退出代码：1639"), std::string::npos) << log;
}

// /DIR must name the install folder whatever the current folder: a relative,
// drive-relative or network path, "." levels or a stream end the run with 1639 before
// anything is done, and the log says why; any full local spelling is taken.
TEST_F(CommandAnswerTest, InstallFolderMustBeAFullLocalPath) {
  const auto answer = [](const std::string& folder) {
    const std::vector<std::string> arguments = platform::SplitArguments(
        "QlxInstaller.exe /VERYSILENT \"/DIR=" + folder + "\" /LOG=C:\\Windows\\Temp\\dir.log");
    return AnswerHelpOrError(ParseCommandOptions(arguments, Program::Installer), arguments, Program::Installer);
  };
  for (const char* folder : {"CAD", "CAD\\Tools", "C:CAD", "\\\\server\\share\\CAD", "//server/share", "\\CAD",
                             "\\\\?\\C:\\CAD", "C:\\CAD\\..\\Windows", "C:\\.\\CAD", "C:\\CAD:x"}) {
    platform::headless::ResetMachine();
    EXPECT_EQ(answer(folder), platform::kExitBadCommandLine) << folder;
    const std::string log = platform::ReadFileBytes("C:\\Windows\\Temp\\dir.log").value_or("");
    EXPECT_NE(log.find(std::string("错误：命令行参数有误：/DIR 的值“") + folder +
                       "”不是完整的本地路径（应以盘符开头，如 C:\\Program Files）"),
              std::string::npos)
        << log;
  }
  for (const char* folder : {"C:\\CAD", "d:/CAD Tools//青龙", "C:\\CAD\\青龙系列\\QLX4.0"}) {
    EXPECT_EQ(Parse(std::string("/DIR=\"") + folder + "\"").error, "") << folder;
  }
}

// Without a desktop anyone sees, no message box is shown for any command line: help and
// errors go to the log, and a run that would show the wizard runs as /VERYSILENT.
TEST_F(CommandAnswerTest, NoMessageBoxWithoutAnInteractiveDesktop) {
  namespace headless = platform::headless;
  headless::SetInteractiveDesktop(false);
  EXPECT_EQ(Answer("/PASSIVE /LOG=C:\\Windows\\Temp\\bad.log"), platform::kExitBadCommandLine);
  EXPECT_EQ(Answer("/? /LOG=C:\\Windows\\Temp\\help.log"), platform::kExitSuccess);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  const std::string bad = platform::ReadFileBytes("C:\\Windows\\Temp\\bad.log").value_or("");
  EXPECT_NE(bad.find("错误：命令行参数有误：无法识别的命令行参数“/PASSIVE”"), std::string::npos) << bad;
  EXPECT_NE(bad.find("退出代码：1639"), std::string::npos) << bad;
  const std::string help = platform::ReadFileBytes("C:\\Windows\\Temp\\help.log").value_or("");
  EXPECT_NE(help.find("/VERYSILENT"), std::string::npos) << help;

  CommandOptions wizard;
  EXPECT_EQ(ForThisDesktop(wizard).display, Display::VerySilent);
  wizard.display = Display::Silent;
  EXPECT_EQ(ForThisDesktop(wizard).display, Display::Silent);
  headless::SetInteractiveDesktop(true);
  EXPECT_EQ(ForThisDesktop(CommandOptions{}).display, Display::Wizard);
}

}  // namespace
}  // namespace qlx::wizard

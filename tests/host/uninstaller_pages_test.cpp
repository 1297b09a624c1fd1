#include <gtest/gtest.h>

#include <optional>

#include "platform/exit_code.h"
#include "platform/single_instance.h"
#include "uninstaller/uninstaller.h"
#include "uninstaller_fixture.h"

using namespace qlx;
using namespace qlx::testing;
namespace headless = platform::headless;

namespace {

using ItemList = std::vector<std::pair<std::string, bool>>;

const char* const kItem2010 = "[Win32]For AutoCAD2010简体中文版";
const char* const kItem2014 = "[Win64]For AutoCAD2014简体中文版(未装安此版CAD)";
const char* const kItem2018 = "[Win64]For AutoCAD2018简体中文版";

class UninstallerPagesTest : public UninstallerFixture {
 protected:
  ItemList Items() {
    ItemList items;
    for (int i = 0; i < List().Count(); ++i) items.emplace_back(List().ItemText(i), List().IsTicked(i));
    return items;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : headless::MessageBoxes()) texts.push_back(box.text + "|" + box.title);
    return texts;
  }

  static bool EntryExists() {
    return static_cast<bool>(
        platform::OpenRegKey(platform::RegRoot::LocalMachine, kUninstallEntry, platform::RegView::Explicit32));
  }

  std::string MachineState() { return headless::DumpFileSystem() + headless::DumpRegistry(); }
};

}  // namespace

struct RefusalCase {
  const char* name;
  bool anotherCopy, administrator;
  std::vector<std::string> messages;
  int exitCode;
};

class UninstallerRefusalTest : public UninstallerPagesTest, public ::testing::WithParamInterface<RefusalCase> {};

// The checks end the program before any page, in order: another copy silently, then
// missing rights, then a running AutoCAD; nothing is stopped or changed.
TEST_P(UninstallerRefusalTest, EndsBeforeAnyPage) {
  const RefusalCase& c = GetParam();
  RecordInstallation();
  headless::SetAdministrator(c.administrator);
  headless::SetRunningProcesses({"explorer.exe", "ACAD.EXE"});
  const std::string before = MachineState();
  std::optional<platform::SingleInstance> firstCopy;
  if (c.anotherCopy) firstCopy.emplace("QLX4.0Uninstall.exe");
  StartUninstaller();
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(headless::ProgramExitCode(), c.exitCode);
  EXPECT_EQ(VisibleName(), "");
  EXPECT_EQ(MessageTexts(), c.messages);
  EXPECT_TRUE(headless::StartedPrograms().empty());
  EXPECT_EQ(MachineState(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Order, UninstallerRefusalTest,
    ::testing::Values(RefusalCase{"AnotherCopy", true, false, {}, platform::kExitRetryLater},
                      RefusalCase{"NotAdministrator", false, false, {"您不具备当前计算机管理员身份，无权卸载！|警告"},
                                  platform::kExitNotAdministrator},
                      RefusalCase{"AutoCadRunning", false, true, {"AutoCAD正在运行，请先将其关闭！|警告"},
                                  platform::kExitRetryLater}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Only the copy an installation made, under the name it gives it (letter case aside),
// removes itself and its configuration; a setup package's Uninstall.exe beside
// QlxInstaller.exe run on a machine with nothing installed leaves the package whole,
// and the log says why.
TEST_F(UninstallerPagesTest, OnlyTheInstalledCopyRemovesItself) {
  const struct {
    std::string program, configuration;
    bool removesItself;
  } cases[] = {
      {kUninstallerPath, kUninstallerIni, true},
      {"C:\\QLX&测试\\qlx4.0uninstall.EXE", "C:\\QLX&测试\\qlx4.0uninstall.ini", true},
      {"C:\\Setup\\Uninstall.exe", "C:\\Setup\\Uninstall.ini", false},
      {"C:\\Setup\\QLX4.0Uninstall.exe.bak.exe", "C:\\Setup\\QLX4.0Uninstall.exe.bak.ini", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    headless::ResetMachine();
    SetUp();
    const std::string folder = c.program.substr(0, c.program.rfind('\\'));
    headless::SetProgramFilePath(c.program);
    headless::PutFile(c.program, "program");
    if (c.configuration != kUninstallerIni) WriteConfig(c.configuration, kUninstallConfig);
    headless::PutFile(folder + "\\QlxInstaller.exe", "installer");
    StartUninstaller();
    ASSERT_EQ(VisibleName(), "Form8");
    Click("Form8", "command2");
    EXPECT_EQ(platform::PathExists(c.configuration), !c.removesItself);
    EXPECT_EQ(platform::PathExists(folder + "\\DelMe.bat"), c.removesItself);
    EXPECT_EQ(headless::StartedPrograms().size(), c.removesItself ? 1u : 0u);
    EXPECT_TRUE(platform::PathExists(c.program));  // the batch, not the program, deletes it
    const std::string log = platform::ReadFileBytes(uninstaller->Session().Log().path()).value_or("");
    EXPECT_EQ(log.find("kept: not the installed copy") != std::string::npos, !c.removesItself) << log;
    TearDown();
  }
}

// Without a configuration, or with no version to remove, start-up goes straight to the
// finish page for a full removal: Finish then takes the uninstall entry, the
// configuration and the program away; a program that knows no product is not the
// installed copy and stays.
TEST_F(UninstallerPagesTest, NothingToChooseShowsFinishForFullRemoval) {
  for (bool withConfiguration : {false, true}) {
    SCOPED_TRACE(withConfiguration);
    headless::ResetMachine();
    SetUp();
    PutRegString(platform::RegRoot::LocalMachine, kUninstallEntry, "DisplayName", "QLX4.0",
                 platform::RegView::Explicit32);
    if (!withConfiguration) platform::DeleteFileAt(kUninstallerIni);
    StartUninstaller();
    EXPECT_EQ(headless::FindWindowNamed("Form7")->IsVisible(), false);
    ASSERT_EQ(VisibleName(), "Form8");
    EXPECT_TRUE(uninstaller->Session().FullRemoval());
    EXPECT_TRUE(headless::MessageBoxes().empty());
    Click("Form8", "command2");
    EXPECT_TRUE(headless::ProgramEnded());
    EXPECT_FALSE(platform::PathExists(kUninstallerIni));
    EXPECT_EQ(platform::PathExists("C:\\Windows\\SysWOW64\\DelMe.bat"), withConfiguration);
    // Without a configuration the entry's name is unknown: the Uninstall key itself is
    // named, and it has subkeys, so it stays.
    const bool entryKept = !withConfiguration;
    EXPECT_EQ(EntryExists(), entryKept);
    TearDown();
  }
}

// Every button the uninstaller never enables is drawn in the caption grey 9609633.
TEST_F(UninstallerPagesTest, AlwaysDisabledButtonsInCaptionGrey) {
  RecordInstallation();
  StartUninstaller();
  Click("Form7", "command2");
  ASSERT_EQ(VisibleName(), "Form8");
  const std::pair<const char*, const char*> buttons[] = {
      {"Form7", "command1"}, {"Form9", "command3"}, {"Form8", "command1"}, {"Form8", "command3"}};
  for (const auto& [page, name] : buttons) {
    const auto& button = Control<platform::PushButton>(page, name);
    EXPECT_FALSE(button.IsEnabled()) << page << "." << name;
    EXPECT_EQ(button.ForeColor(), platform::Color::FromColorRef(9609633)) << page << "." << name;
  }
}

// Start-up lists every version, ticks the installed ones, and shows the page with its
// caption and header; the configured processes are stopped.
TEST_F(UninstallerPagesTest, ListsVersionsAndGuardsTicks) {
  RecordInstallation();
  headless::SetRunningProcesses({"explorer.exe", "qlxhelper.exe"});
  StartUninstaller();
  ASSERT_EQ(VisibleName(), "Form7");
  EXPECT_EQ(Page("Form7").Title(), "青龙建筑QLX4.0卸载程序");
  EXPECT_EQ(Control<platform::Label>("Form7", "Label2").Text(), std::string(62, ' ') + "选择卸载");
  EXPECT_FALSE(Control<platform::PushButton>("Form7", "command1").IsEnabled());
  EXPECT_EQ(Items(), (ItemList{{kItem2010, true}, {kItem2014, false}, {kItem2018, true}}));
  ASSERT_EQ(headless::StartedPrograms().size(), 1u);
  EXPECT_EQ(headless::StartedPrograms()[0].arguments.back(), "qlxhelper.exe");
  EXPECT_TRUE(headless::UserTick(List(), 1, true));
  EXPECT_FALSE(List().IsTicked(1));
  headless::UserTick(List(), 2, false);
  headless::UserTick(List(), 2, true);
  EXPECT_TRUE(List().IsTicked(2));
}

// Selectability, not the text, decides: a language written with brackets is no status.
TEST_F(UninstallerPagesTest, ItemEndingInBracketIsStillTickable) {
  std::string config = kUninstallConfig;
  for (size_t at = config.find("简体中文版"); at != std::string::npos; at = config.find("简体中文版", at + 1)) {
    config.replace(at, std::string("简体中文版").size(), "中文版(简体)");
  }
  WriteConfig(config);
  PutRegString(platform::RegRoot::LocalMachine, kRecordedProductKey, "[Win32]AutoCAD2010中文版(简体)", "Y",
               platform::RegView::Explicit32);
  StartUninstaller();
  ASSERT_EQ(VisibleName(), "Form7");
  EXPECT_EQ(Items(), (ItemList{{"[Win32]For AutoCAD2010中文版(简体)", true},
                            {"[Win64]For AutoCAD2014中文版(简体)(未装安此版CAD)", false},
                            {"[Win64]For AutoCAD2018中文版(简体)(未安装本产品)", false}}));
  headless::UserTick(List(), 0, false);
  headless::UserTick(List(), 0, true);
  EXPECT_TRUE(List().IsTicked(0));
}

// Next with nothing ticked: the finish page, and nothing at all is removed, the
// program included.
TEST_F(UninstallerPagesTest, NothingTickedRemovesNothing) {
  RecordInstallation();
  StartUninstaller();
  headless::UserTick(List(), 0, false);
  headless::UserTick(List(), 2, false);
  const std::string before = MachineState();
  Click("Form7", "command2");
  ASSERT_EQ(VisibleName(), "Form8");
  EXPECT_EQ(headless::FindWindowNamed("Form9"), nullptr);
  EXPECT_FALSE(uninstaller->Session().FullRemoval());
  Click("Form8", "command2");
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(MachineState(), before);
  EXPECT_TRUE(headless::StartedPrograms().empty());  // the configured process does not run
}

// AutoCAD started while the page waited: Next warns and stays.
TEST_F(UninstallerPagesTest, AutoCadStartedBeforeNext) {
  RecordInstallation();
  StartUninstaller();
  headless::SetRunningProcesses({"acad.exe"});
  Click("Form7", "command2");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"AutoCAD正在运行，请先将其关闭！|警告"});
  EXPECT_EQ(VisibleName(), "Form7");
  EXPECT_EQ(headless::FindWindowNamed("Form9"), nullptr);
  headless::SetRunningProcesses({});
  Click("Form7", "command2");
  EXPECT_EQ(VisibleName(), "Form8");
}

// One of two installed versions ticked: its folder and marker go, the rest stays, and
// Finish keeps the entry, the configuration and the program.
TEST_F(UninstallerPagesTest, PartialRemovalKeepsTheProgram) {
  RecordInstallation();
  StartUninstaller();
  headless::UserTick(List(), 2, false);
  Click("Form7", "command2");
  ASSERT_EQ(VisibleName(), "Form8");
  EXPECT_FALSE(uninstaller->Session().FullRemoval());
  EXPECT_FALSE(platform::PathExists(std::string(kInstalledFolder) + "\\AutoCAD2010"));
  EXPECT_TRUE(platform::PathExists(std::string(kInstalledFolder) + "\\AutoCAD2018\\qlx.lsp"));
  EXPECT_EQ(Control<platform::Label>("Form8", "Label6").Text(), "QLX4.0卸载已完成。");
  EXPECT_EQ(Control<platform::Label>("Form8", "Label5").Text(), "感谢您选择QLX4.0。");
  Click("Form8", "command2");
  EXPECT_TRUE(platform::PathExists(kUninstallerIni));
  EXPECT_FALSE(platform::PathExists("C:\\Windows\\SysWOW64\\DelMe.bat"));
  EXPECT_TRUE(EntryExists());
}

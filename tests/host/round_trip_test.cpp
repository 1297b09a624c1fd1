#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "config/product_key.h"
#include "engine/profile_sync.h"
#include "foundation/user_profiles.h"
#include "foundation/registry_ops.h"
#include "headless_machine_fixture.h"
#include "installer/unattended.h"
#include "installer/wizard.h"
#include "platform/command_line.h"
#include "platform/file_system.h"
#include "platform/registry_hive.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/library_control.h"
#include "platform/headless/process_control.h"
#include "platform/headless/random_control.h"
#include "platform/headless/registry_control.h"
#include "platform/headless/system_info_control.h"
#include "platform/headless/ui_control.h"
#include "platform/text.h"
#include "plans/finish_plan.h"
#include "plans/install_session.h"
#include "plans/startup_plan.h"
#include "plans/uninstall_session.h"
#include "platform/single_instance.h"
#include "registry_fixture.h"
#include "platform/exit_code.h"
#include "uninstaller/unattended.h"
#include "uninstaller/uninstaller.h"
#include "wizard/command_options.h"
#include "wizard/progress_view.h"

using namespace qlx;
namespace headless = qlx::platform::headless;
using platform::RegRoot;
using platform::RegView;
using qlx::testing::PutRegString;

namespace {

const std::string kSetup = "C:\\Setup";
// The uninstaller, its configuration and the control are looked for here, as SysWOW64 is the
// system folder of a 32-bit process on 64-bit Windows.
const std::string kSystem = "C:\\Windows\\SysWOW64";
const std::string kUninstaller = kSystem + "\\QLX4.0Uninstall.exe";
const std::string kUsers[] = {".DEFAULT", "S-1-5-21-0-0-0-1000"};
const char* const kProfiles[] = {"<<Unnamed Profile>>", "<<未命名配置>>"};
const std::string kInstalled = "C:\\Program Files (x86)\\青龙系列\\QLX4.0";

// The sample product's AutoCAD versions that the machine has (2014 it has not).
struct Acad {
  const char* release;
  // Only the machine-wide keys are written in this view; the per-user ones go through the default
  // view.
  RegView view;
  const char* folder;
  const char* platform;  // the product's folder for it is named so
};
// The position here is not the number /VERSIONS takes: the configuration also lists 2014, as
// number 1, so AutoCAD 2018 has index 1 here but number 2 there.
const Acad kAcads[] = {
    {"R18.0\\ACAD-8001:804", RegView::Explicit32, "C:\\Program Files (x86)\\AutoCAD 2010", "AutoCAD2010"},
    {"R22.0\\ACAD-1001:804", RegView::Explicit64, "C:\\Program Files\\AutoCAD 2018", "AutoCAD2018"},
    {"R15.0\\ACAD-2:804", RegView::Explicit32, "C:\\Program Files (x86)\\ACAD2000i", "AutoCAD200i"},
    {"R24.0\\ACAD-4101:804", RegView::Explicit64, "C:\\Program Files\\AutoCAD 2021", "AutoCAD2021"}};

std::string ViewName(RegView view) { return view == RegView::Explicit64 ? "Win64" : "Win32"; }

std::string ReadSource(const std::filesystem::path& path) {
  // Binary mode keeps line ends as they are in the source tree. A file that cannot be opened
  // yields an empty string, not an error.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void PutRegExpandString(RegRoot root, const std::string& key, const std::string& name, const std::string& text) {
  const platform::RegKey opened = platform::CreateRegKey(root, key, RegView::Default);
  // Registry strings are stored with their terminating zero, so it is appended before the
  // conversion: the text A becomes the bytes 41 00 00 00.
  const std::string bytes = platform::Utf16LeBytes(platform::Utf8ToUtf16(text) + u'\0');
  platform::SetRegValue(opened, name, {platform::kRegExpandSz, {bytes.begin(), bytes.end()}});
}

// Every registry value and file as one line naming its full place, so that two
// snapshots compare line by line.
std::set<std::string> Snapshot() {
  std::set<std::string> lines;
  std::istringstream registry(headless::DumpRegistry());
  std::string key;
  for (std::string line; std::getline(registry, line);) {
    // The dump puts a key on a line of its own and its values below, indented by two blanks. Each
    // value line gets the key in front, since otherwise the same value under two keys would fall
    // together in the set. The key line is kept too, so an empty key that is left behind still
    // shows.
    if (line.rfind("  ", 0) == 0) {
      lines.insert(key + " " + line.substr(2));
    } else {
      key = line;
      lines.insert(key);
    }
  }
  std::istringstream files(headless::DumpFileSystem());
  for (std::string line; std::getline(files, line);) lines.insert(line);
  return lines;
}

std::string Difference(const std::set<std::string>& from, const std::set<std::string>& to) {
  // Lists what is in to but not in from, so the order of the arguments decides the meaning:
  // (before, after) gives what was added, (after, before) what is gone. A changed value appears in
  // both, once with its old line and once with its new one.
  std::string text;
  for (const std::string& line : to) {
    if (!from.count(line)) text += line + "\n";
  }
  return text;
}

class RoundTripTest : public qlx::testing::HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    PutSampleProduct();
    for (const Acad& acad : kAcads) PutAutoCad(acad);
    // What every Windows has before any product: the Start menu, the Uninstall and Run keys.
    headless::MakeDirectories("C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs");
    platform::CreateRegKey(RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
                           RegView::Explicit32);
    platform::CreateRegKey(RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                           RegView::Explicit64);
    headless::SetFreeBytes('C', 50ull << 30);
    headless::SetTemporaryFolder("C:\\Temp");
    headless::MakeDirectories("C:\\Temp");
  }

  void TearDown() override {
    // Both programs are destroyed while the headless machine they use is still set up, so the base
    // comes last.
    installer.reset();
    uninstaller.reset();
    HeadlessMachineTest::TearDown();
  }

  static void PutSampleProduct() {
    const std::filesystem::path sample = std::filesystem::path(QLX_SOURCE_DIR) / "samples" / "product";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sample / "payload")) {
      if (!entry.is_regular_file()) continue;
      std::string relative = std::filesystem::relative(entry.path(), sample).generic_string();
      for (char& c : relative) c = c == '/' ? '\\' : c;
      headless::PutFile(kSetup + "\\" + relative, ReadSource(entry.path()));
    }
    headless::PutFile(kSetup + "\\QlxInstaller.ini", platform::Utf8ToCp936(ReadSource(sample / "QlxInstaller.ini.utf8")));
    headless::PutFile(kSetup + "\\Uninstall.ini", platform::Utf8ToCp936(ReadSource(sample / "Uninstall.ini.utf8")));
    for (const char* program : {"QlxInstaller.exe", "Uninstall.exe", "xpbutton.ocx", "QlxProfileSync.exe"}) {
      headless::PutFile(kSetup + "\\" + program, program);
    }
    headless::AddFakeLibrary(kSystem + "\\xpbutton.ocx", {{"DllRegisterServer", headless::FakeExport::Succeeds}});
  }

  // An AutoCAD version with AutoCAD's own data: two users with two profiles each, one
  // support path kept as REG_EXPAND_SZ, trusted paths, a menu group, a start-up key.
  static void PutAutoCad(const Acad& acad) {
    const std::string key = std::string("SOFTWARE\\Autodesk\\AutoCAD\\") + acad.release;
    PutRegString(RegRoot::LocalMachine, key, "AcadLocation", acad.folder, acad.view);
    // Add-ins of AutoCAD's own under both parents the product writes to: Applications and, for
    // 2000i, AutodeskApps. A removal that took a whole parent instead of the product's entry would
    // show as a loss.
    PutRegString(RegRoot::LocalMachine, key + "\\Applications\\AcadVBA", "LOADER", "acvba.arx", acad.view);
    PutRegString(RegRoot::LocalMachine, key + "\\AutodeskApps\\AcadVBA", "LOADER", "acvba.arx", acad.view);
    headless::MakeDirectories(acad.folder);
    for (const std::string& user : kUsers) {
      const std::string profiles = user + "\\Software\\Autodesk\\AutoCAD\\" + acad.release + "\\Profiles\\";
      for (const char* profile : kProfiles) {
        const std::string at = profiles + profile;
        const std::string support = std::string(acad.folder) + "\\support;";
        // Compared as std::string because == on two const char* would compare addresses. This
        // profile's path is REG_EXPAND_SZ, and the product has to keep %APPDATA% unexpanded when
        // it adds its folders.
        if (std::string(profile) == "<<未命名配置>>") {
          PutRegExpandString(RegRoot::Users, at + "\\General", "ACAD", support + "%APPDATA%\\Autodesk;");
        } else {
          PutRegString(RegRoot::Users, at + "\\General", "ACAD", support, RegView::Default);
        }
        PutRegString(RegRoot::Users, at + "\\Variables", "TRUSTEDPATHS", "D:\\Lisp;", RegView::Default);
        PutRegString(RegRoot::Users, at + "\\Menus", "Group1", "ACAD", RegView::Default);
      }
    }
  }

  // The profile lists and start-up entries the installation adds, read back before the
  // removal is judged: a removal of nothing after an installation of nothing would
  // leave the machine as it was too. The 2000i form names the release key itself.
  static void ExpectWrittenForEveryVersion() {
    const std::string shared = kInstalled + "\\QLX Shared";
    for (const Acad& acad : kAcads) {
      const std::string folder = kInstalled + "\\" + acad.platform;
      for (const std::string& user : kUsers) {
        for (const char* profile : kProfiles) {
          const std::string at =
              user + "\\Software\\Autodesk\\AutoCAD\\" + acad.release + "\\Profiles\\" + profile;
          const std::string aside = std::string(profile) == "<<未命名配置>>" ? "%APPDATA%\\Autodesk;" : "";
          // The version's folder and then the shared one are expected behind what was there. For
          // AutoCAD 2018 that is C:\Program Files\AutoCAD 2018\support; then C:\Program Files
          // (x86)\青龙系列\QLX4.0\AutoCAD2018; and C:\Program Files (x86)\青龙系列\QLX4.0\QLX Shared;
          // while the trusted paths checked next gain the version's folder alone.
          EXPECT_EQ(GetStringValue(RegRoot::Users, at + "\\General", "ACAD", "Win32"),
                    std::string(acad.folder) + "\\support;" + aside + folder + ";" + shared + ";")
              << at;
          EXPECT_EQ(GetStringValue(RegRoot::Users, at + "\\Variables", "TRUSTEDPATHS", "Win32"),
                    "D:\\Lisp;" + folder + ";")
              << at;
        }
      }
      const std::string release = std::string("SOFTWARE\\Autodesk\\AutoCAD\\") + acad.release;
      const bool form2000i = std::string(acad.platform) == "AutoCAD200i";
      // The start-up entry is read in the version's own registry view, so one written to the other
      // view would not be found.
      EXPECT_EQ(form2000i ? GetStringValue(RegRoot::LocalMachine, release + "\\AutodeskApps\\QLX\\Loader", "MODULE",
                                           ViewName(acad.view))
                          : GetStringValue(RegRoot::LocalMachine, release + "\\Applications\\QLX", "LOADER",
                                           ViewName(acad.view)),
                folder + "\\qlx.lsp")
          << release;
    }
  }

  // What AutoCAD does once the product is installed: it loads the product's menu group.
  static void LoadMenuGroup() {
    // Has to run between installing and removing. The uninstaller must then take out Group2, while
    // Group1, AutoCAD's own group from PutAutoCad, stays.
    for (const Acad& acad : kAcads) {
      for (const std::string& user : kUsers) {
        for (const char* profile : kProfiles) {
          PutRegString(RegRoot::Users,
                       user + "\\Software\\Autodesk\\AutoCAD\\" + acad.release + "\\Profiles\\" + profile + "\\Menus",
                       "Group2", "QLX", RegView::Default);
        }
      }
    }
  }

  bool Click(const char* form, const char* control) {
    platform::Window* window = headless::FindWindowNamed(form);
    // A form that is not there yields null, so it is checked before the click; the false then lets
    // the caller's assertion name the form and control.
    return window != nullptr && headless::UserClick(*window, control);
  }

  // Every page with its default choices, the licence accepted.
  void Install() {
    headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
    installer = std::make_unique<installer::Wizard>();
    headless::RunAsEvent([this] { installer->Start(); });
    // Clicks in page order; a choice on a page, Option1 or Check1, comes before the command2 of
    // the same page. The first entry is written as std::pair so that the element type of the list
    // can be deduced; the others follow it.
    for (const auto& [form, control] : {std::pair{"Form1", "command2"}, {"Form2", "Option1"}, {"Form2", "command2"},
                                        {"Form3", "command2"}, {"Form4", "command2"}, {"Form7", "command2"},
                                        {"Form6", "Check1"}, {"Form6", "command2"}}) {
      ASSERT_TRUE(Click(form, control)) << form << "." << control;
    }
    // ASSERT_TRUE returns from this helper only, so the calling test still runs on. It is also why
    // the helpers that use it return void.
    ASSERT_TRUE(headless::ProgramEnded());
    EXPECT_TRUE(headless::MessageBoxes().empty());
  }

  // The installed uninstaller, every installed version ticked as it starts.
  void Uninstall() {
    installer.reset();  // the installer's windows are gone with its process
    // Clears what the installer's run left in the headless UI, so that the checks at the end speak
    // of the uninstaller alone. Both programs have a Form7, so a leftover window of the installer
    // could be the one clicked.
    headless::ResetUi();
    headless::SetProgramFilePath(kUninstaller);
    uninstaller = std::make_unique<uninstaller::Uninstaller>();
    headless::RunAsEvent([this] { uninstaller->Start(); });
    for (const auto& [form, control] : {std::pair{"Form7", "command2"}, {"Form8", "Check1"}, {"Form8", "command2"}}) {
      ASSERT_TRUE(Click(form, control)) << form << "." << control;
    }
    ASSERT_TRUE(headless::ProgramEnded());
    EXPECT_TRUE(headless::MessageBoxes().empty());
  }

  // The installer's session alone: detection, the default choices (what detection
  // lets the user tick, the default folder, the given user), the plans and the runner.
  static void InstallWithoutPages(const std::string& userName, const std::string& company) {
    headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
    installer::InstallSession session;
    ASSERT_TRUE(session.LoadConfiguration());
    session.Detect();
    session.ReadMachineFacts();
    const installer::InstallerState& state = session.State();
    wizard::RunPlanWithoutPage(PlanButtonControl(state.programFolder, state.systemFolder), session.Log());
    session.SetDefaultFolders();
    // Hands the session its own ticks from detection, the choice of a user who changes nothing.
    session.SetTicked(session.Ticked());
    session.SetUserInfo(userName, company);
    // Both plans are built before the first one runs, because the braced list is complete before
    // the loop starts. The installation plan therefore cannot rely on what the folder plan does to
    // the machine.
    for (const engine::Plan& plan : {PlanInstallFolder(state.installFolder),
                                     installer::PlanInstallation(session.Ini(), installer::MakeInstallRequest(session))}) {
      ASSERT_TRUE(wizard::RunPlanWithoutPage(plan, session.Log()).completed);
    }
  }

  // The installed uninstaller's session alone, every installed version ticked.
  static void UninstallWithoutPages() {
    headless::SetProgramFilePath(kUninstaller);
    uninstaller::UninstallSession session;
    session.ReadMachineFacts();
    ASSERT_TRUE(session.LoadConfiguration());
    session.ReadProductValues();
    session.Detect();
    // Here too both plans exist before either runs: PlanFinish is made while the product is still
    // installed. The finish plan runs last, and only if the uninstallation completed, since
    // ASSERT_TRUE returns.
    for (const engine::Plan& plan : {uninstaller::PlanUninstallation(session.Ini(), uninstaller::MakeUninstallRequest(session)),
                                     uninstaller::PlanFinish(session)}) {
      ASSERT_TRUE(wizard::RunPlanWithoutPage(plan, session.Log()).completed);
    }
  }

  // Members rather than locals, so a program and its windows outlive the helper that started it.
  // Uninstall drops the installer before it creates the uninstaller.
  std::unique_ptr<installer::Wizard> installer;
  std::unique_ptr<uninstaller::Uninstaller> uninstaller;
};

// Snapshot lines but the run logs, whose text tells how the run was driven.
std::set<std::string> WithoutLogs(const std::set<std::string>& lines) {
  std::set<std::string> kept;
  for (const std::string& line : lines) {
    // rfind with position 0 is a starts-with test; it drops the line of C:\Temp itself along with
    // what lies below it.
    if (line.rfind("C:\\Temp", 0) != 0) kept.insert(line);
  }
  return kept;
}

// Installed with the sample's configuration, then removed with the installed
// uninstaller: what was added is only what stays by design (the file type, the
// control and its file, the uninstaller that its batch file deletes after it has
// ended, and the two logs); nothing of AutoCAD's own is gone or changed.
TEST_F(RoundTripTest, UninstallLeavesOnlyWhatStaysByDesign) {
  const std::set<std::string> before = Snapshot();
  Install();
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX", "[Win64]AutoCAD2021中文版(64位)", "Win32"),
            "Y");
  ExpectWrittenForEveryVersion();
  LoadMenuGroup();
  Uninstall();
  const std::set<std::string> after = Snapshot();
  EXPECT_EQ(Difference(after, before), "") << "gone or changed";
  std::string added;
  for (const std::string& line : after) {
    if (before.count(line)) continue;
    const bool byDesign = line.find("HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes") == 0 || line.rfind("C:\\Temp", 0) == 0 ||
                          line.find("xpbutton.ocx") != std::string::npos ||
                          line.find("QLX4.0Uninstall.exe") != std::string::npos || line.find("DelMe.bat") != std::string::npos;
    // Collected rather than checked one by one, so a failure lists every leftover at once.
    if (!byDesign) added += line + "\n";
  }
  EXPECT_EQ(added, "");
  // The configuration beside the uninstaller is gone at once, while the program itself waits for
  // the batch, as Windows does not let a running program be deleted.
  EXPECT_FALSE(platform::PathExists(kSystem + "\\QLX4.0Uninstall.ini"));
  EXPECT_EQ(headless::StartedPrograms().size(), 1u);  // the batch that deletes the uninstaller
}

// A user made links in the install folder to a folder of drawings outside it (mklink /J):
// a full removal takes the links with the install folder and leaves the drawings whole.
TEST_F(RoundTripTest, FullRemovalLeavesWhatLinksPointTo) {
  Install();
  const std::string installFolder = GetStringValue(RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX", "InstallPath", "Win32");
  ASSERT_TRUE(platform::IsDirectory(installFolder + "\\AutoCAD2010")) << installFolder;
  headless::AddDrive('D', 1u << 30);
  headless::PutFile("D:\\Projects\\plan.dwg", "dwg");
  headless::PutFile("D:\\Projects\\2024\\notes.txt", "notes");
  // The links differ in depth and kind: one directly in the install folder, one inside a version's
  // folder, and one to a single file. A removal that walked through a directory link would delete
  // plan.dwg and notes.txt on D.
  headless::MakeLink(installFolder + "\\图纸", "D:\\Projects", headless::LinkKind::Directory);
  headless::MakeLink(installFolder + "\\AutoCAD2010\\图纸", "D:\\Projects", headless::LinkKind::Directory);
  headless::MakeLink(installFolder + "\\AutoCAD2010\\plan.dwg", "D:\\Projects\\plan.dwg", headless::LinkKind::File);
  Uninstall();
  EXPECT_FALSE(platform::PathExists(installFolder));
  EXPECT_EQ(platform::ReadFileBytes("D:\\Projects\\plan.dwg"), "dwg");
  EXPECT_EQ(platform::ReadFileBytes("D:\\Projects\\2024\\notes.txt"), "notes");
}

std::string Changes(const std::set<std::string>& expected, const std::set<std::string>& actual) {
  // Difference names what its second argument has in excess, so missing is Difference(actual,
  // expected). Two equal sets give just the two headings, which is kNoChange; comparing the texts
  // makes a failure print the lines.
  return "missing:\n" + Difference(actual, expected) + "unexpected:\n" + Difference(expected, actual);
}

const std::string kNoChange = "missing:\nunexpected:\n";

// Without pages, with the switches' defaults, both programs leave the machine the
// wizards leave with their pages' defaults, show no message box, and end with 0; the
// removal of everything ends with the program's removal of itself.
TEST_F(RoundTripTest, UnattendedRunsLeaveTheWizardsMachine) {
  Install();
  LoadMenuGroup();
  const std::set<std::string> installed = WithoutLogs(Snapshot());
  Uninstall();
  const std::set<std::string> removed = WithoutLogs(Snapshot());
  for (const wizard::Display display : {wizard::Display::VerySilent, wizard::Display::Silent}) {
    uninstaller.reset();
    headless::ResetUi();
    SetUp();
    wizard::CommandOptions options;
    options.display = display;
    headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
    EXPECT_EQ(installer::RunUnattendedInstallation(options), platform::kExitSuccess);
    LoadMenuGroup();
    EXPECT_EQ(Changes(installed, WithoutLogs(Snapshot())), kNoChange);
    headless::SetProgramFilePath(kUninstaller);
    EXPECT_EQ(uninstaller::RunUnattendedRemoval(options), platform::kExitSuccess);
    EXPECT_EQ(Changes(removed, WithoutLogs(Snapshot())), kNoChange);
    EXPECT_TRUE(headless::MessageBoxes().empty());
    ASSERT_EQ(headless::StartedPrograms().size(), 1u);
    EXPECT_EQ(headless::StartedPrograms()[0].program, "C:\\Windows\\system32\\cmd.exe");
    EXPECT_EQ(headless::StartedPrograms()[0].currentFolder, kSystem + "\\");
  }
}

// Each answer the installer gives without pages, with its exit code; a refusal leaves
// the machine as it was and says why in the log.
TEST_F(RoundTripTest, UnattendedInstallationAnswersAsDocumented) {
  const std::string installed = "C:\\Program Files (x86)\\青龙系列\\QLX4.0";
  const std::string productKey = "SOFTWARE\\青龙系列\\QLX";
  const auto marker = [&](const char* name) { return GetStringValue(RegRoot::LocalMachine, productKey, name, "Win32"); };
  const struct {
    const char* name;
    std::function<void(wizard::CommandOptions&)> prepare;
    int exitCode;
    const char* logged;  // a line of the log
    std::function<void()> check;
  } cases[] = {
      {"versions chosen", [](wizard::CommandOptions& o) { o.versions = std::vector<int>{2, 0}; }, platform::kExitSuccess,
       "版本 1：[Win64]For AutoCAD2014简体中文版(未装安此版CAD)",
       [&] {
         EXPECT_EQ(marker("[Win32]AutoCAD2010简体中文版"), "Y");
         EXPECT_EQ(marker("[Win64]AutoCAD2018简体中文版"), "Y");
         EXPECT_EQ(marker("[Win32]AutoCAD200i简体中文版"), "");
         EXPECT_FALSE(platform::PathExists(installed + "\\AutoCAD200i"));
       }},
      {"folder chosen, the product's own folders appended as the folder page does",
       [](wizard::CommandOptions& o) { o.installFolder = "D:/Apps\\"; }, platform::kExitSuccess,
       "安装文件夹：D:\\Apps\\青龙系列\\QLX4.0",
       [&] {
         EXPECT_TRUE(platform::PathExists("D:\\Apps\\青龙系列\\QLX4.0\\AutoCAD2010\\qlx.lsp"));
         EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, productKey, "InstallPath", "Win32"), "D:\\Apps\\青龙系列\\QLX4.0");
       }},
      {"user and company", [](wizard::CommandOptions& o) { o.userName = "张三", o.company = "青龙设计院"; },
       platform::kExitSuccess, "退出代码：0",
       [&] {
         EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, productKey, "UserName", "Win32"), "张三");
         EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, productKey, "Company", "Win32"), "青龙设计院");
       }},
      {"a version this machine cannot take", [](wizard::CommandOptions& o) { o.versions = std::vector<int>{0, 1}; },
       platform::kExitBadCommandLine, "错误：命令行参数 /VERSIONS：版本编号 1（[Win64]For AutoCAD2014简体中文版(未装安此版CAD)）在本机不能选择", nullptr},
      {"a version not configured", [](wizard::CommandOptions& o) { o.versions = std::vector<int>{7}; },
       platform::kExitBadCommandLine, "版本编号 7 不在版本列表中", nullptr},
      {"not administrator", [](wizard::CommandOptions&) { headless::SetAdministrator(false); },
       platform::kExitNotAdministrator,
       "提示：您不具备当前计算机管理员身份，安装可能受限，是否继续安装？（否）", nullptr},
      {"AutoCAD running", [](wizard::CommandOptions&) { headless::SetRunningProcesses({"acad.exe"}); },
       platform::kExitRetryLater, "警告：AutoCAD正在运行，请先将其关闭！", nullptr},
      {"an older release", [](wizard::CommandOptions&) { headless::PutFile(kSystem + "\\QLX3.5Uninstall.exe", "x"); },
       platform::kExitOlderRelease, "提示：您已经安装过旧版本QLX3.5,是（安全卸载）否（强制卸载：无法安全卸载时使用）将其卸载？（取消）",
       nullptr},
      {"a source file missing", [](wizard::CommandOptions&) { platform::DeleteFileAt(kSetup + "\\Uninstall.ini"); },
       platform::kExitSourceMissing, "警告：安装源文件‘C:\\Setup\\Uninstall.ini’可能被非法移动或删除，安装被迫中止！", nullptr},
      {"no configuration", [](wizard::CommandOptions&) { platform::DeleteFileAt(kSetup + "\\QlxInstaller.ini"); },
       platform::kExitNoConfiguration, "错误：安装配置文件不存在，安装中止！", nullptr},
      {"not enough space", [](wizard::CommandOptions&) { headless::SetFreeBytes('C', 1024); },
       platform::kExitNotEnoughSpace,
       "提示：当前磁盘空间不足！", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    headless::AddDrive('D', 50ull << 30);
    const std::set<std::string> before = Snapshot();
    wizard::CommandOptions options;
    options.display = wizard::Display::VerySilent;
    options.logPath = "C:\\Temp\\run.log";
    c.prepare(options);
    const std::set<std::string> prepared = WithoutLogs(Snapshot());
    headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
    const int exitCode = installer::RunUnattendedInstallation(options);
    const std::string log = platform::ReadFileBytes(*options.logPath).value_or("");
    EXPECT_EQ(exitCode, c.exitCode) << log;
    EXPECT_NE(log.find(std::string(c.logged) + "\r\n"), std::string::npos) << log;
    if (c.check) {
      c.check();
    } else {
      EXPECT_EQ(Changes(prepared, WithoutLogs(Snapshot())), kNoChange);
    }
    EXPECT_TRUE(headless::MessageBoxes().empty());
  }
}

const char* const kMarkers[] = {"[Win32]AutoCAD2010简体中文版", "[Win64]AutoCAD2018简体中文版",
                                "[Win32]AutoCAD200i简体中文版", "[Win64]AutoCAD2021中文版(64位)"};

std::vector<std::string> MarkedVersions() {
  std::vector<std::string> marked;
  for (const char* name : kMarkers) {
    if (GetStringValue(RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX", name, "Win32") == "Y") marked.push_back(name);
  }
  return marked;
}

std::string DisplayVersion() {
  return GetStringValue(RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QLX",
                        "DisplayVersion", "Win32");
}

// A file held by another program ends the run with 1604 and keeps the marker of the
// version it belongs to (of every version, for a common file) and the DisplayVersion
// deployment tools detect the product by; once it is free the next
// run installs what was left, ends with 0, and a run after that finds nothing to do.
TEST_F(RoundTripTest, PartialInstallationIsCompletedByTheNextRun) {
  const std::vector<std::string> every(std::begin(kMarkers), std::end(kMarkers));
  const struct {
    const char* name;
    std::string held;
    std::string source;
    std::vector<std::string> markedFirst;
  } cases[] = {
      {"a version's file", kInstalled + "\\AutoCAD2018\\qlx.lsp", kSetup + "\\payload\\AutoCAD2018\\qlx.lsp",
       {kMarkers[0], kMarkers[2], kMarkers[3]}},
      {"a common file", kInstalled + "\\QLX Shared\\qlx.ico", kSetup + "\\payload\\Shared\\qlx.ico", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    headless::PutFile(c.held, "held");
    headless::InjectFileFault(c.held, headless::FileFault::InUse);
    wizard::CommandOptions options;
    options.display = wizard::Display::VerySilent;
    options.logPath = "C:\\Temp\\first.log";
    headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
    EXPECT_EQ(installer::RunUnattendedInstallation(options), platform::kExitUnfinished);
    EXPECT_EQ(MarkedVersions(), c.markedFirst);
    EXPECT_EQ(DisplayVersion(), "") << "a partial installation is not detected";
    const std::string first = platform::ReadFileBytes(*options.logPath).value_or("");
    EXPECT_NE(first.find("=>  skipped: "), std::string::npos) << first;

    headless::ClearFileFaults();
    options.logPath = "C:\\Temp\\second.log";
    EXPECT_EQ(installer::RunUnattendedInstallation(options), platform::kExitSuccess)
        << platform::ReadFileBytes(*options.logPath).value_or("");
    EXPECT_EQ(MarkedVersions(), every);
    EXPECT_EQ(DisplayVersion(), "4.0");
    EXPECT_EQ(platform::ReadFileBytes(c.held), platform::ReadFileBytes(c.source));
    EXPECT_EQ(installer::RunUnattendedInstallation(options), platform::kExitSuccess);
    EXPECT_NE(platform::ReadFileBytes(*options.logPath).value_or("").find("均已安装本产品，无需安装"), std::string::npos);
  }
}

// /REPAIR installs every installed version again, as it was: a deleted file comes back,
// a support path taken out of every user's profile is added again, the records keep the
// user information given at installation; nothing installed, nothing to repair.
TEST_F(RoundTripTest, RepairRestoresEveryInstalledVersion) {
  wizard::CommandOptions options;
  options.display = wizard::Display::VerySilent;
  options.userName = "张三";
  headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
  options.repair = true;
  EXPECT_EQ(installer::RunUnattendedInstallation(options), platform::kExitNotInstalled);
  options.repair = false;
  ASSERT_EQ(installer::RunUnattendedInstallation(options), platform::kExitSuccess);
  const std::set<std::string> installed = WithoutLogs(Snapshot());

  platform::DeleteFileAt(kInstalled + "\\AutoCAD2021\\qlx.lsp");
  const Acad& acad2018 = kAcads[1];
  for (const std::string& user : kUsers) {
    const std::string general = user + "\\Software\\Autodesk\\AutoCAD\\" + acad2018.release +
                                "\\Profiles\\<<Unnamed Profile>>\\General";
    PutRegString(RegRoot::Users, general, "ACAD", std::string(acad2018.folder) + "\\support;", RegView::Default);
  }
  options = {};
  options.display = wizard::Display::VerySilent;
  options.repair = true;
  options.logPath = "C:\\Temp\\repair.log";
  EXPECT_EQ(installer::RunUnattendedInstallation(options), platform::kExitSuccess);
  EXPECT_EQ(Changes(installed, WithoutLogs(Snapshot())), kNoChange);
  EXPECT_NE(platform::ReadFileBytes(*options.logPath).value_or("").find("无人值守修复："), std::string::npos);
}

// A second copy without pages stands back with 1618, which the tools retry, and says so
// in a log named after the product, changing nothing.
TEST_F(RoundTripTest, UnattendedSecondCopyLogsItsRetryCode) {
  const platform::SingleInstance firstCopy("QlxInstaller.exe");
  wizard::CommandOptions options;
  options.display = wizard::Display::VerySilent;
  headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
  const std::set<std::string> before = WithoutLogs(Snapshot());
  headless::QueueRandomNumbers({0x2a});
  EXPECT_EQ(installer::RunUnattendedInstallation(options), platform::kExitRetryLater);
  const std::string log = platform::ReadFileBytes("C:\\Temp\\QLX4.0-20261214-190512-00000000002a.log").value_or("");
  EXPECT_NE(log.find("另一个安装程序正在运行"), std::string::npos) << log;
  EXPECT_NE(log.rfind("退出代码：1618\r\n"), std::string::npos) << log;
  EXPECT_EQ(Changes(before, WithoutLogs(Snapshot())), kNoChange);
}

// Installed already: the recorded folder is used whatever /DIR says, and the log says so.
TEST_F(RoundTripTest, UnattendedInstallationKeepsTheRecordedFolder) {
  wizard::CommandOptions options;
  options.display = wizard::Display::VerySilent;
  options.versions = std::vector<int>{0};
  headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
  ASSERT_EQ(installer::RunUnattendedInstallation(options), platform::kExitSuccess);
  // Another version than in the first run, so that there is something to add and its folder shows
  // where the run put it.
  options.versions = std::vector<int>{2};
  options.installFolder = "D:\\Elsewhere";
  options.logPath = "C:\\Temp\\second.log";
  ASSERT_EQ(installer::RunUnattendedInstallation(options), platform::kExitSuccess);
  const std::string log = platform::ReadFileBytes(*options.logPath).value_or("");
  EXPECT_NE(log.find("产品已安装，使用原安装文件夹：C:\\Program Files (x86)\\青龙系列\\QLX4.0（忽略 /DIR=D:\\Elsewhere）"),
            std::string::npos)
      << log;
  EXPECT_TRUE(platform::PathExists("C:\\Program Files (x86)\\青龙系列\\QLX4.0\\AutoCAD2018"));
  EXPECT_FALSE(platform::PathExists("D:\\Elsewhere"));
}

// One log per run: start-up's control steps, their notice and the run's own lines all
// land in the /LOG file, in the order they happened; the notice shows no box.
TEST_F(RoundTripTest, UnattendedInstallationLogsStartUpStepsInTheSameFile) {
  // SetUp has already added the control's library with a succeeding export; it is dropped before
  // the failing one takes its place. The failure costs only a notice: the run still ends with
  // kExitSuccess.
  headless::ResetLibraries();
  headless::AddFakeLibrary(kSystem + "\\xpbutton.ocx", {{"DllRegisterServer", headless::FakeExport::Fails}});
  wizard::CommandOptions options;
  options.display = wizard::Display::VerySilent;
  options.logPath = "C:\\Temp\\run.log";
  headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
  EXPECT_EQ(installer::RunUnattendedInstallation(options), platform::kExitSuccess);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  const std::string log = platform::ReadFileBytes(*options.logPath).value_or("");
  size_t at = 0;
  for (const std::string& line : {std::string("  无人值守安装："), "  安装文件夹：" + kInstalled,
                                  "  register control " + kSystem + "\\xpbutton.ocx  =>  not registered",
                                  std::string("  提示：控件：xpbutton.ocx注册失败，可能影响程序运行，请手动注册！\r\n"),
                                  std::string("  copy "), std::string("  退出代码：0\r\n")}) {
    // Each search starts at the previous hit, so a line that occurs only before it is not found.
    // The assertion stops at the first miss, before npos could serve as the next start.
    at = log.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << " in order in\n" << log;
  }
}

// The removal of some versions keeps the product and the program; /VERSIONS naming a
// version not installed is refused with nothing removed.
TEST_F(RoundTripTest, UnattendedRemovalOfChosenVersions) {
  wizard::CommandOptions options;
  options.display = wizard::Display::VerySilent;
  headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
  ASSERT_EQ(installer::RunUnattendedInstallation(options), platform::kExitSuccess);
  const std::string productKey = "SOFTWARE\\青龙系列\\QLX";
  headless::SetProgramFilePath(kUninstaller);
  // Number 1 is AutoCAD 2014, which this machine lacks and the default installation has therefore
  // left out.
  options.versions = std::vector<int>{1};
  const std::set<std::string> installed = WithoutLogs(Snapshot());
  EXPECT_EQ(uninstaller::RunUnattendedRemoval(options), platform::kExitBadCommandLine);
  EXPECT_EQ(Changes(installed, WithoutLogs(Snapshot())), kNoChange);
  options.versions = std::vector<int>{0, 3};
  EXPECT_EQ(uninstaller::RunUnattendedRemoval(options), platform::kExitSuccess);
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, productKey, "[Win32]AutoCAD2010简体中文版", "Win32"), "");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, productKey, "[Win64]AutoCAD2018简体中文版", "Win32"), "Y");
  // As versions remain, the uninstaller keeps its configuration and does not start the batch that
  // deletes it.
  EXPECT_TRUE(platform::PathExists(kSystem + "\\QLX4.0Uninstall.ini"));
  EXPECT_TRUE(headless::StartedPrograms().empty());
}

// The uninstaller's refusals without pages end with their exit codes and remove nothing;
// with no configuration beside it, the program knows no product, so it cannot tell
// itself for the installed copy: the records it can name go, the program stays.
TEST_F(RoundTripTest, UnattendedRemovalAnswersAsDocumented) {
  const struct {
    const char* name;
    std::function<void()> prepare;
    int exitCode;
    const char* logged;
    bool removesItself;
  } cases[] = {
      {"not administrator", [] { headless::SetAdministrator(false); }, platform::kExitNotAdministrator,
       "警告：您不具备当前计算机管理员身份，无权卸载！", false},
      {"AutoCAD running", [] { headless::SetRunningProcesses({"acad.exe"}); }, platform::kExitRetryLater,
       "警告：AutoCAD正在运行，请先将其关闭！", false},
      {"no configuration", [] { platform::DeleteFileAt(kSystem + "\\QLX4.0Uninstall.ini"); }, platform::kExitSuccess,
       "卸载配置文件不存在：C:\\Windows\\SysWOW64\\QLX4.0Uninstall.ini，删除卸载记录", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    wizard::CommandOptions options;
    options.display = wizard::Display::VerySilent;
    headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
    ASSERT_EQ(installer::RunUnattendedInstallation(options), platform::kExitSuccess);
    c.prepare();
    const std::set<std::string> prepared = WithoutLogs(Snapshot());
    options.logPath = "C:\\Temp\\removal.log";
    headless::SetProgramFilePath(kUninstaller);
    EXPECT_EQ(uninstaller::RunUnattendedRemoval(options), c.exitCode);
    const std::string log = platform::ReadFileBytes(*options.logPath).value_or("");
    EXPECT_NE(log.find(std::string(c.logged) + "\r\n"), std::string::npos) << log;
    EXPECT_EQ(headless::StartedPrograms().size(), c.removesItself ? 1u : 0u);
    if (!c.removesItself) {
      EXPECT_EQ(Changes(prepared, WithoutLogs(Snapshot())), kNoChange);
    }
  }
}

// The session driven with no page at all, through detection, the default choices,
// the plans and the runner, leaves the machine as the wizards do: after installing
// and again after removing.
TEST_F(RoundTripTest, SessionWithoutPagesLeavesTheWizardsMachine) {
  Install();
  const std::set<std::string> installedByWizard = WithoutLogs(Snapshot());
  const std::string productKey = "SOFTWARE\\青龙系列\\QLX";
  // Read before Uninstall deletes the records. The session has no page that fills in a user, so it
  // is given the values the wizard recorded.
  const std::string userName = GetStringValue(RegRoot::LocalMachine, productKey, kValueUserName, kRecordsView);
  const std::string company = GetStringValue(RegRoot::LocalMachine, productKey, kValueCompany, kRecordsView);
  Uninstall();
  const std::set<std::string> removedByWizard = WithoutLogs(Snapshot());

  TearDown();
  SetUp();
  InstallWithoutPages(userName, company);
  // Both directions are compared, as one alone would miss lines that only the other run has.
  // LoadMenuGroup is called for neither run, so the menu groups are alike on both sides.
  EXPECT_EQ(Difference(installedByWizard, WithoutLogs(Snapshot())), "") << "added without pages";
  EXPECT_EQ(Difference(WithoutLogs(Snapshot()), installedByWizard), "") << "missing without pages";
  UninstallWithoutPages();
  EXPECT_EQ(Difference(removedByWizard, WithoutLogs(Snapshot())), "") << "left without pages";
  // Reversed arguments: lines that the wizard's removal left and this one took away.
  EXPECT_EQ(Difference(WithoutLogs(Snapshot()), removedByWizard), "") << "removed only without pages";
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

}  // namespace

namespace {

const std::string kBobSid = "S-1-5-21-0-0-0-1002";
const std::string kBobHive = "C:\\Users\\bob\\NTUSER.DAT";
const std::string kProfiles2018 = "Software\\Autodesk\\AutoCAD\\R22.0\\ACAD-1001:804\\Profiles\\";
const std::string kFolder2018 = kInstalled + "\\AutoCAD2018";
const std::string kShared = kInstalled + "\\QLX Shared";

// A user with a profile on disk who is not logged on: the hive file holds one AutoCAD
// 2018 profile with AutoCAD's own lists.
void PutOfflineUser() {
  PutRegString(RegRoot::LocalMachine, std::string(kProfileListKey) + "\\" + kBobSid, "ProfileImagePath",
               "C:\\Users\\bob", RegView::Explicit64);
  headless::PlaceHiveFile(kBobHive);
  ASSERT_TRUE(platform::EnableHivePrivileges());
  ASSERT_EQ(platform::LoadUserHive("prepare", kBobHive), 0u);
  const std::string at = "prepare\\" + kProfiles2018 + "<<Unnamed Profile>>";
  PutRegString(RegRoot::Users, at + "\\General", "ACAD", "C:\\Acad\\support;", RegView::Default);
  PutRegString(RegRoot::Users, at + "\\Variables", "TRUSTEDPATHS", "D:\\Lisp;", RegView::Default);
  PutRegString(RegRoot::Users, at + "\\Menus", "Group1", "ACAD", RegView::Default);
  ASSERT_EQ(platform::UnloadUserHive("prepare"), 0u);
}

// The offline user's profile as the hive file holds it: support path, trusted paths,
// menu groups.
std::vector<std::string> OfflineProfile() {
  EXPECT_EQ(platform::LoadUserHive("look", kBobHive), 0u);
  const std::string at = "look\\" + kProfiles2018 + "<<Unnamed Profile>>";
  std::vector<std::string> values = {GetStringValue(RegRoot::Users, at + "\\General", "ACAD", "Win32"),
                                     GetStringValue(RegRoot::Users, at + "\\Variables", "TRUSTEDPATHS", "Win32"),
                                     GetStringValue(RegRoot::Users, at + "\\Menus", "Group1", "Win32") + ";" +
                                         GetStringValue(RegRoot::Users, at + "\\Menus", "Group2", "Win32")};
  EXPECT_EQ(platform::UnloadUserHive("look"), 0u);
  return values;
}

// Without versions: every version, as the switch left out means.
wizard::CommandOptions Silent(std::optional<std::vector<int>> versions, const std::string& log) {
  wizard::CommandOptions options;
  options.display = wizard::Display::VerySilent;
  options.versions = std::move(versions);
  options.logPath = log;
  return options;
}

int SyncLogCount() {
  const std::string files = headless::DumpFileSystem();
  int count = 0;
  for (size_t at = files.find("QLX4.0ProfileSync-"); at != std::string::npos; at = files.find("QLX4.0ProfileSync-", at + 1)) {
    ++count;
  }
  return count;
}

// The Run value's command, run as the user who logs on.
int RunLogonCommand() {
  const std::string command =
      GetStringValue(RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", "QLX4.0", "Win64");
  EXPECT_EQ(command, kSystem + "\\QLX4.0ProfileSync.exe /KEY SOFTWARE\\青龙系列\\QLX");
  return engine::RunProfileSync(platform::SplitArguments(command), "QLX4.0ProfileSync");
}

// An AutoCAD profile the current user's AutoCAD makes after the installation.
std::string NewProfile(const std::string& release, const std::string& name) {
  const std::string at = "Software\\Autodesk\\AutoCAD\\" + release + "\\Profiles\\" + name;
  PutRegString(RegRoot::CurrentUser, at + "\\General", "ACAD", "C:\\Acad\\support;", RegView::Default);
  PutRegString(RegRoot::CurrentUser, at + "\\Variables", "TRUSTEDPATHS", "", RegView::Default);
  return at;
}

}  // namespace

// Nobody logged on but the installing account: the user whose hive is only on disk gets
// the support and trusted paths, loses them and the menu group at the full removal,
// and the hive is taken off after each run.
TEST_F(RoundTripTest, OfflineUserIsReachedByInstallationAndRemoval) {
  PutOfflineUser();
  headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
  ASSERT_EQ(installer::RunUnattendedInstallation(Silent(std::vector<int>{2}, "C:\\Temp\\install.log")), platform::kExitSuccess);
  EXPECT_TRUE(headless::MountedHives().empty());
  EXPECT_EQ(OfflineProfile(), (std::vector<std::string>{"C:\\Acad\\support;" + kFolder2018 + ";" + kShared + ";",
                                                        "D:\\Lisp;" + kFolder2018 + ";", "ACAD;"}));
  const std::string log = platform::ReadFileBytes("C:\\Temp\\install.log").value_or("");
  EXPECT_NE(log.find("mount " + kBobHive + " (user " + kBobSid + ", not logged on) as HKEY_USERS\\QLX-" + kBobSid +
                     "  =>  done (backup and restore privileges enabled)"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("unmount HKEY_USERS\\QLX-" + kBobSid + " (user " + kBobSid + ")  =>  done"), std::string::npos) << log;

  ASSERT_EQ(platform::LoadUserHive("autocad", kBobHive), 0u);
  PutRegString(RegRoot::Users, "autocad\\" + kProfiles2018 + "<<Unnamed Profile>>\\Menus", "Group2", "QLX",
               RegView::Default);
  ASSERT_EQ(platform::UnloadUserHive("autocad"), 0u);
  headless::SetProgramFilePath(kUninstaller);
  ASSERT_EQ(uninstaller::RunUnattendedRemoval(Silent(std::nullopt, "C:\\Temp\\remove.log")), platform::kExitSuccess);
  EXPECT_TRUE(headless::MountedHives().empty());
  EXPECT_EQ(OfflineProfile(), (std::vector<std::string>{"C:\\Acad\\support;", "D:\\Lisp;", "ACAD;"}));
}

// A hive that cannot be mounted (its user logged on meanwhile, or the token lacks the
// privileges) is one log line and one entry of the notice: the run ends as done with
// something not handled, the version's folders given to everyone else, and the version
// left unmarked so that the next run reaches that user too.
TEST_F(RoundTripTest, OfflineHiveThatCannotBeMountedIsOneUnhandledPlace) {
  const struct {
    const char* name;
    std::function<void()> prepare;
    const char* logged;
  } cases[] = {
      {"held by its logged-on user", [] { headless::HoldHiveFile(kBobHive); }, "  =>  failed: "},
      {"no privileges", [] { headless::WithholdHivePrivileges(); },
       "(the backup and restore privileges could not be enabled)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    PutOfflineUser();
    c.prepare();
    headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
    EXPECT_EQ(installer::RunUnattendedInstallation(Silent(std::vector<int>{2}, "C:\\Temp\\install.log")),
              platform::kExitUnfinished);
    const std::string log = platform::ReadFileBytes("C:\\Temp\\install.log").value_or("");
    const size_t mount = log.find("as HKEY_USERS\\QLX-" + kBobSid + "  =>  failed: ");
    ASSERT_NE(mount, std::string::npos) << log;
    EXPECT_NE(log.find(c.logged, mount), std::string::npos) << log;
    EXPECT_NE(log.find(kBobHive + "\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("skipped: the user's hive is not mounted"), std::string::npos) << log;
    EXPECT_TRUE(headless::MountedHives().empty());
    EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX", "[Win64]AutoCAD2018简体中文版", "Win32"), "");
  }
}

// The logon command: a profile AutoCAD made after the installation gets the installed
// versions' folders, a second logon changes nothing and writes no log, and a version
// removed on its own is no longer added; the full removal takes the command away.
TEST_F(RoundTripTest, LogonSyncBringsLaterProfilesUpToTheInstallation) {
  headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
  ASSERT_EQ(installer::RunUnattendedInstallation(Silent(std::vector<int>{0, 2}, "C:\\Temp\\install.log")), platform::kExitSuccess);
  EXPECT_TRUE(platform::PathExists(kSystem + "\\QLX4.0ProfileSync.exe"));
  const std::string later = NewProfile("R22.0\\ACAD-1001:804", "Later");
  EXPECT_EQ(RunLogonCommand(), 0);
  EXPECT_EQ(GetStringValue(RegRoot::CurrentUser, later + "\\General", "ACAD", "Win32"),
            "C:\\Acad\\support;" + kFolder2018 + ";" + kShared + ";");
  EXPECT_EQ(GetStringValue(RegRoot::CurrentUser, later + "\\Variables", "TRUSTEDPATHS", "Win32"), kFolder2018 + ";");
  EXPECT_EQ(SyncLogCount(), 1);

  const std::set<std::string> synced = Snapshot();
  EXPECT_EQ(RunLogonCommand(), 0);
  EXPECT_EQ(Difference(synced, Snapshot()), "");

  headless::SetProgramFilePath(kUninstaller);
  ASSERT_EQ(uninstaller::RunUnattendedRemoval(Silent(std::vector<int>{2}, "C:\\Temp\\remove2018.log")), platform::kExitSuccess);
  const std::string after2018 = NewProfile("R22.0\\ACAD-1001:804", "AfterRemoval");
  const std::string new2010 = NewProfile("R18.0\\ACAD-8001:804", "AfterRemoval");
  EXPECT_EQ(RunLogonCommand(), 0);
  EXPECT_EQ(GetStringValue(RegRoot::CurrentUser, after2018 + "\\General", "ACAD", "Win32"), "C:\\Acad\\support;");
  EXPECT_EQ(GetStringValue(RegRoot::CurrentUser, after2018 + "\\Variables", "TRUSTEDPATHS", "Win32"), "");
  EXPECT_EQ(GetStringValue(RegRoot::CurrentUser, new2010 + "\\Variables", "TRUSTEDPATHS", "Win32"),
            kInstalled + "\\AutoCAD2010;");

  ASSERT_EQ(uninstaller::RunUnattendedRemoval(Silent(std::nullopt, "C:\\Temp\\remove.log")), platform::kExitSuccess);
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", "QLX4.0", "Win64"), "");
  EXPECT_FALSE(platform::PathExists(kSystem + "\\QLX4.0ProfileSync.exe"));
}

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "config/product_key.h"
#include "foundation/registry_ops.h"
#include "headless_machine_fixture.h"
#include "installer/wizard.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/library_control.h"
#include "platform/headless/process_control.h"
#include "platform/headless/registry_control.h"
#include "platform/headless/system_info_control.h"
#include "platform/headless/ui_control.h"
#include "platform/text.h"
#include "plans/finish_plan.h"
#include "plans/install_session.h"
#include "plans/startup_plan.h"
#include "plans/uninstall_session.h"
#include "registry_fixture.h"
#include "uninstaller/uninstaller.h"
#include "wizard/progress_view.h"

using namespace qlx;
namespace headless = qlx::platform::headless;
using platform::RegRoot;
using platform::RegView;
using qlx::testing::PutRegString;

namespace {

const std::string kSetup = "C:\\Setup";
const std::string kSystem = "C:\\Windows\\SysWOW64";
const std::string kUninstaller = kSystem + "\\QLX4.0Uninstall.exe";
const std::string kUsers[] = {".DEFAULT", "S-1-5-21-0-0-0-1000"};
const char* const kProfiles[] = {"<<Unnamed Profile>>", "<<未命名配置>>"};
const std::string kInstalled = "C:\\Program Files (x86)\\青龙系列\\QLX4.0";

// The sample product's AutoCAD versions that the machine has (2014 it has not).
struct Acad {
  const char* release;
  RegView view;
  const char* folder;
  const char* platform;  // the product's folder for it is named so
};
const Acad kAcads[] = {
    {"R18.0\\ACAD-8001:804", RegView::Explicit32, "C:\\Program Files (x86)\\AutoCAD 2010", "AutoCAD2010"},
    {"R22.0\\ACAD-1001:804", RegView::Explicit64, "C:\\Program Files\\AutoCAD 2018", "AutoCAD2018"},
    {"R15.0\\ACAD-2:804", RegView::Explicit32, "C:\\Program Files (x86)\\ACAD2000i", "AutoCAD200i"},
    {"R24.0\\ACAD-4101:804", RegView::Explicit64, "C:\\Program Files\\AutoCAD 2021", "AutoCAD2021"}};

std::string ViewName(RegView view) { return view == RegView::Explicit64 ? "Win64" : "Win32"; }

std::string ReadSource(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void PutRegExpandString(RegRoot root, const std::string& key, const std::string& name, const std::string& text) {
  const platform::RegKey opened = platform::CreateRegKey(root, key, RegView::Default);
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
    // What every Windows has before any product: the Start menu and the Uninstall key.
    headless::MakeDirectories("C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs");
    platform::CreateRegKey(RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
                           RegView::Explicit32);
    headless::SetFreeBytes('C', 50ull << 30);
    headless::SetTemporaryFolder("C:\\Temp");
    headless::MakeDirectories("C:\\Temp");
  }

  void TearDown() override {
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
    for (const char* program : {"QlxInstaller.exe", "Uninstall.exe", "xpbutton.ocx"}) {
      headless::PutFile(kSetup + "\\" + program, program);
    }
    headless::AddFakeLibrary(kSystem + "\\xpbutton.ocx", {{"DllRegisterServer", headless::FakeExport::Succeeds}});
  }

  // An AutoCAD version with AutoCAD's own data: two users with two profiles each, one
  // support path kept as REG_EXPAND_SZ, trusted paths, a menu group, a start-up key.
  static void PutAutoCad(const Acad& acad) {
    const std::string key = std::string("SOFTWARE\\Autodesk\\AutoCAD\\") + acad.release;
    PutRegString(RegRoot::LocalMachine, key, "AcadLocation", acad.folder, acad.view);
    PutRegString(RegRoot::LocalMachine, key + "\\Applications\\AcadVBA", "LOADER", "acvba.arx", acad.view);
    PutRegString(RegRoot::LocalMachine, key + "\\AutodeskApps\\AcadVBA", "LOADER", "acvba.arx", acad.view);
    headless::MakeDirectories(acad.folder);
    for (const std::string& user : kUsers) {
      const std::string profiles = user + "\\Software\\Autodesk\\AutoCAD\\" + acad.release + "\\Profiles\\";
      for (const char* profile : kProfiles) {
        const std::string at = profiles + profile;
        const std::string support = std::string(acad.folder) + "\\support;";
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
    return window != nullptr && headless::UserClick(*window, control);
  }

  // Every page with its default choices, the licence accepted.
  void Install() {
    headless::SetProgramFilePath(kSetup + "\\QlxInstaller.exe");
    installer = std::make_unique<installer::Wizard>();
    headless::RunAsEvent([this] { installer->Start(); });
    for (const auto& [form, control] : {std::pair{"Form1", "command2"}, {"Form2", "Option1"}, {"Form2", "command2"},
                                        {"Form3", "command2"}, {"Form4", "command2"}, {"Form7", "command2"},
                                        {"Form6", "Check1"}, {"Form6", "command2"}}) {
      ASSERT_TRUE(Click(form, control)) << form << "." << control;
    }
    ASSERT_TRUE(headless::ProgramEnded());
    EXPECT_TRUE(headless::MessageBoxes().empty());
  }

  // The installed uninstaller, every installed version ticked as it starts.
  void Uninstall() {
    installer.reset();  // the installer's windows are gone with its process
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
    session.SetTicked(session.Ticked());
    session.SetUserInfo(userName, company);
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
    for (const engine::Plan& plan : {uninstaller::PlanUninstallation(session.Ini(), uninstaller::MakeUninstallRequest(session)),
                                     uninstaller::PlanFinish(session)}) {
      ASSERT_TRUE(wizard::RunPlanWithoutPage(plan, session.Log()).completed);
    }
  }

  std::unique_ptr<installer::Wizard> installer;
  std::unique_ptr<uninstaller::Uninstaller> uninstaller;
};

// Snapshot lines but the run logs, whose text tells how the run was driven.
std::set<std::string> WithoutLogs(const std::set<std::string>& lines) {
  std::set<std::string> kept;
  for (const std::string& line : lines) {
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
    if (!byDesign) added += line + "\n";
  }
  EXPECT_EQ(added, "");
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
  headless::MakeLink(installFolder + "\\图纸", "D:\\Projects", headless::LinkKind::Directory);
  headless::MakeLink(installFolder + "\\AutoCAD2010\\图纸", "D:\\Projects", headless::LinkKind::Directory);
  headless::MakeLink(installFolder + "\\AutoCAD2010\\plan.dwg", "D:\\Projects\\plan.dwg", headless::LinkKind::File);
  Uninstall();
  EXPECT_FALSE(platform::PathExists(installFolder));
  EXPECT_EQ(platform::ReadFileBytes("D:\\Projects\\plan.dwg"), "dwg");
  EXPECT_EQ(platform::ReadFileBytes("D:\\Projects\\2024\\notes.txt"), "notes");
}

// The session driven with no page at all, through detection, the default choices,
// the plans and the runner, leaves the machine as the wizards do: after installing
// and again after removing.
TEST_F(RoundTripTest, SessionWithoutPagesLeavesTheWizardsMachine) {
  Install();
  const std::set<std::string> installedByWizard = WithoutLogs(Snapshot());
  const std::string productKey = "SOFTWARE\\青龙系列\\QLX";
  const std::string userName = GetStringValue(RegRoot::LocalMachine, productKey, kValueUserName, kRecordsView);
  const std::string company = GetStringValue(RegRoot::LocalMachine, productKey, kValueCompany, kRecordsView);
  Uninstall();
  const std::set<std::string> removedByWizard = WithoutLogs(Snapshot());

  TearDown();
  SetUp();
  InstallWithoutPages(userName, company);
  EXPECT_EQ(Difference(installedByWizard, WithoutLogs(Snapshot())), "") << "added without pages";
  EXPECT_EQ(Difference(WithoutLogs(Snapshot()), installedByWizard), "") << "missing without pages";
  UninstallWithoutPages();
  EXPECT_EQ(Difference(removedByWizard, WithoutLogs(Snapshot())), "") << "left without pages";
  EXPECT_EQ(Difference(WithoutLogs(Snapshot()), removedByWizard), "") << "removed only without pages";
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

}  // namespace

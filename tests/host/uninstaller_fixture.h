/*
 * Gives uninstaller tests a simulated machine holding the program file, its ini and two registered
 * CAD releases, and a way to start the uninstaller there. SetUp writes no installation records; a
 * test that needs them calls RecordInstallation before StartUninstaller. The constants, ini text
 * and records repeat the same names and paths, so a change to one must be carried to the others.
 */
#pragma once
// A headless machine with the product recorded as installed for AutoCAD 2010 and 2018,
// the uninstaller in the system folder beside its configuration, and the uninstaller
// started on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "headless_machine_fixture.h"
#include "page_driver.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/process_control.h"
#include "platform/headless/registry_control.h"
#include "platform/headless/system_info_control.h"
#include "platform/headless/ui_control.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "registry_fixture.h"
#include "uninstaller/uninstaller.h"

namespace qlx::testing {

inline constexpr const char* kUninstallerPath = "C:\\Windows\\SysWOW64\\QLX4.0Uninstall.exe";
inline constexpr const char* kUninstallerIni = "C:\\Windows\\SysWOW64\\QLX4.0Uninstall.ini";
inline constexpr const char* kUninstallEntry = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QLX";
// Spelled from the series name and English name in kUninstallConfig; kInstalledFolder uses the
// same names with the version added.
inline constexpr const char* kRecordedProductKey = "SOFTWARE\\青龙系列\\QLX";
inline constexpr const char* kInstalledFolder = "C:\\Program Files (x86)\\青龙系列\\QLX4.0";

// Three platform sections in the uninstaller's syntax: 2010 installed, 2014 without
// AutoCAD, 2018 installed.
inline std::string UninstallSection(int number, const std::string& name, const std::string& system,
                                    const std::string& release) {
  // The release fills $(RegKeyStr) and the system $(ModPlfSys), so R18.0 with Win32 makes
  // REG_CAD位置 point below AutoCAD\R18.0 in the 32-bit view.
  return "[" + std::to_string(number) + "]\n适用平台=" + name + "\n平台系统=" + system +
         "\n平台语言=简体中文版\n产品路径=$(IstDirPth)\\$(ModAppPlf)\n注册项值=" + release +
         "\nREG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\\Autodesk\\AutoCAD\\$(RegKeyStr)|AcadLocation|$(ModPlfSys)\n"
         "REG_支持路径-0=HKEY_USERS|Software\\Autodesk\\AutoCAD\\$(RegKeyStr)\\Profiles|ACAD|$(IstDirPth)\\$(ModAppPlf)|"
         "$(ModPlfSys)\n";
}

// The raw string ends with a line break, which puts the [0] of the first section on its own line.
inline const std::string kUninstallConfig = std::string(R"([基本信息]
公司官方网址=http://www.example.com/qlx
系列中文名称=青龙系列
产品中文名称=青龙建筑
产品英文名称=QLX
产品版本编号=4.0
[结束进程]
进程-0=qlxhelper.exe
)") + UninstallSection(0, "AutoCAD2010", "Win32", "R18.0") +
                                           UninstallSection(1, "AutoCAD2014", "Win64", "R19.1") +
                                           UninstallSection(2, "AutoCAD2018", "Win64", "R22.0");

class UninstallerFixture : public HeadlessMachineTest, protected PageDriver {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    platform::headless::SetProgramFilePath(kUninstallerPath);
    platform::headless::PutFile(kUninstallerPath, "program");
    WriteConfig(kUninstallConfig);
    // Release and view must match sections 0 and 2 of the ini. If this assertion fails, the test
    // body does not run.
    ASSERT_TRUE(RegisterAutoCad("R18.0", platform::RegView::Explicit32, "C:\\Program Files (x86)\\AutoCAD 2010"));
    ASSERT_TRUE(RegisterAutoCad("R22.0", platform::RegView::Explicit64, "C:\\Program Files\\AutoCAD 2018"));
  }

  void TearDown() override {
    // Destroyed before the base tears the machine down, so that its destructor still finds the
    // environment it was started in.
    uninstaller.reset();
    HeadlessMachineTest::TearDown();
  }

  using PageDriver::WriteConfig;
  // The using-declaration above keeps the two-argument overload visible; this one would otherwise
  // hide it and could not call it.
  static void WriteConfig(const std::string& utf8Text) { WriteConfig(kUninstallerIni, utf8Text); }

  // The records an installation for 2010 and 2018 leaves, with its product folders.
  static void RecordInstallation() {
    using platform::RegRoot;
    using platform::RegView;
    PutRegString(RegRoot::LocalMachine, kRecordedProductKey, "InstallPath", kInstalledFolder, RegView::Explicit32);
    // The value name must equal the section's system in brackets, then platform and language. Both
    // markers go into the 32-bit view, the Win64 one included.
    PutRegString(RegRoot::LocalMachine, kRecordedProductKey, "[Win32]AutoCAD2010简体中文版", "Y", RegView::Explicit32);
    PutRegString(RegRoot::LocalMachine, kRecordedProductKey, "[Win64]AutoCAD2018简体中文版", "Y", RegView::Explicit32);
    PutRegString(RegRoot::LocalMachine, kUninstallEntry, "DisplayName", "QLX4.0", RegView::Explicit32);
    platform::headless::PutFile(std::string(kInstalledFolder) + "\\AutoCAD2010\\qlx.lsp", "a");
    platform::headless::PutFile(std::string(kInstalledFolder) + "\\AutoCAD2018\\qlx.lsp", "c");
  }

  // Runs start-up the way the program's entry point does.
  void StartUninstaller() {
    // The member shares its name with the namespace, but lookup before :: ignores variables. Start
    // runs as an event, so ending the program during start-up stops there and does not throw into
    // the test.
    uninstaller = std::make_unique<uninstaller::Uninstaller>();
    platform::headless::RunAsEvent([this] { uninstaller->Start(); });
  }

  platform::CheckList& List() { return Control<platform::CheckList>("Form7", "List1"); }

  std::unique_ptr<uninstaller::Uninstaller> uninstaller;
};

}  // namespace qlx::testing

/*
 * Prepares a simulated machine for the installer tests, drives the wizard's pages and takes both
 * down again. SetUp lays out the ini, the payload, free disk space and the registry but starts
 * nothing, so a test can still change them before it calls StartWizard. After that, input goes
 * through Click or Chord; the Walk helpers are chains of clicks and need the welcome page to be
 * showing.
 */
#pragma once
// A headless machine with the sample product beside the installer and two AutoCAD
// versions present, and the wizard started on it. Shared by the installer page tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/registry_ops.h"
#include "installer/wizard.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/library_control.h"
#include "platform/headless/process_control.h"
#include "platform/headless/registry_control.h"
#include "platform/headless/system_info_control.h"
#include "platform/headless/ui_control.h"
#include "platform/registry.h"
#include "registry_fixture.h"
#include "platform/text.h"
#include "platform/ui.h"
#include "headless_machine_fixture.h"
#include "page_driver.h"

namespace qlx::testing {

namespace headless = platform::headless;

inline constexpr const char* kInstallerPath = "C:\\Setup\\QlxInstaller.exe";
inline constexpr const char* kInstallerIni = "C:\\Setup\\QlxInstaller.ini";
inline constexpr const char* kSystemButtonControl = "C:\\Windows\\SysWOW64\\xpbutton.ocx";
inline constexpr const char* kTitle = "青龙建筑QLX4.0安装程序";
inline constexpr const char* kProductKey = "SOFTWARE\\青龙系列\\QLX";
inline constexpr const char* kDefaultFolder = "C:\\Program Files (x86)\\青龙系列\\QLX4.0";
inline constexpr const char* kSuffix = "\\青龙系列\\QLX4.0";
inline constexpr uint64_t kMiB = 1024 * 1024;

// Identity, one process to stop, one source check, one common file folder, and three
// platform sections: 2010 present, 2014 not installed, 2018 present.
inline const std::string kSampleConfig = R"([基本信息]
公司官方网址=http://www.example.com/qlx
系列中文名称=青龙系列
产品中文名称=青龙建筑
产品英文名称=QLX
产品版本编号=4.0
[结束进程]
进程-0=qlxhelper.exe
[文件验证]
文件-0=$(CurDirPth)\payload
[公共文件]
文件-0=$(CurDirPth)\payload\Shared|$(SrdDirPth)
[0]
适用平台=AutoCAD2010
平台系统=Win32
平台语言=简体中文版
产品路径=$(CurDirPth)\payload\$(ModAppPlf)|$(IstDirPth)\$(ModAppPlf)
注册项值=R18.0
REG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\Autodesk\AutoCAD\$(RegKeyStr)|AcadLocation|$(ModPlfSys)
[1]
适用平台=AutoCAD2014
平台系统=Win64
平台语言=简体中文版
产品路径=$(CurDirPth)\payload\$(ModAppPlf)|$(IstDirPth)\$(ModAppPlf)
注册项值=R19.1
REG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\Autodesk\AutoCAD\$(RegKeyStr)|AcadLocation|$(ModPlfSys)
[2]
适用平台=AutoCAD2018
平台系统=Win64
平台语言=简体中文版
产品路径=$(CurDirPth)\payload\$(ModAppPlf)|$(IstDirPth)\$(ModAppPlf)
注册项值=R22.0
REG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\Autodesk\AutoCAD\$(RegKeyStr)|AcadLocation|$(ModPlfSys)
)";

// Each text joins a section's 平台系统, 适用平台 and 平台语言: Win32, AutoCAD2010 and 简体中文版 give the first.
// The 2014 text also has a tail, because SetUp registers no R19.1.
inline const char* const kItem2010 = "[Win32]For AutoCAD2010简体中文版";
inline const char* const kItem2014 = "[Win64]For AutoCAD2014简体中文版(未装安此版CAD)";
inline const char* const kItem2018 = "[Win64]For AutoCAD2018简体中文版";

class WizardFixture : public HeadlessMachineTest, protected PageDriver {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    headless::SetProgramFilePath(kInstallerPath);
    WriteConfig(kSampleConfig);
    // The versions present hold 1 MiB (2010) and 2 MiB in two files (2018); with half a MiB in
    // Shared, installing both copies 3.5 MiB.
    headless::PutFile("C:\\Setup\\payload\\AutoCAD2010\\qlx.lsp", std::string(kMiB, 'a'));
    headless::PutFile("C:\\Setup\\payload\\AutoCAD2014\\qlx.lsp", std::string(kMiB, 'b'));
    headless::PutFile("C:\\Setup\\payload\\AutoCAD2018\\qlx.lsp", std::string(kMiB, 'c'));
    headless::PutFile("C:\\Setup\\payload\\AutoCAD2018\\sub\\more.dat", std::string(kMiB, 'd'));
    headless::PutFile("C:\\Setup\\payload\\Shared\\readme.txt", std::string(kMiB / 2, 'e'));
    headless::PutFile("C:\\Setup\\xpbutton.ocx", "control");
    headless::PutFile("C:\\Setup\\QlxProfileSync.exe", "sync");
    headless::SetFreeBytes('C', 50ull << 30);
    headless::AddFakeLibrary(kSystemButtonControl, {{"DllRegisterServer", headless::FakeExport::Succeeds}});
    // Release and view have to match a section's 注册项值 and 平台系统: R18.0 with Win32, R22.0 with
    // Win64. If this ASSERT fails, gtest skips the test body but still runs TearDown.
    ASSERT_TRUE(RegisterAutoCad("R18.0", platform::RegView::Explicit32, "C:\\Program Files (x86)\\AutoCAD 2010"));
    ASSERT_TRUE(RegisterAutoCad("R22.0", platform::RegView::Explicit64, "C:\\Program Files\\AutoCAD 2018"));
  }

  void TearDown() override {
    // As a member, the wizard would otherwise live until the fixture's destructor, after the base
    // TearDown has run.
    wizard.reset();
    HeadlessMachineTest::TearDown();
  }

  // The sample configuration with one section's lines replaced (or the section added).
  static std::string SampleConfigWith(const std::string& section, const std::string& lines) {
    std::string config = kSampleConfig;
    const std::string header = "[" + section + "]\n";
    const size_t start = config.find(header);
    if (start == std::string::npos) return config + header + lines;
    const size_t bodyStart = start + header.size();
    size_t end = config.find("\n[", bodyStart);
    // The newline before the next header belongs to the part cut out, so the new lines must end
    // with one of their own. For section 1 the cut runs up to "[2]"; section 2 has no header after
    // it and is cut to the end of the text.
    end = end == std::string::npos ? config.size() : end + 1;
    return config.replace(bodyStart, end - bodyStart, lines);
  }

  using PageDriver::WriteConfig;
  // The using-declaration keeps the two-argument overload visible; this one would otherwise hide
  // it.
  static void WriteConfig(const std::string& utf8Text) { WriteConfig(kInstallerIni, utf8Text); }

  // Runs start-up the way the program's entry point does.
  void StartWizard() {
    wizard = std::make_unique<installer::Wizard>();
    headless::RunAsEvent([this] { wizard->Start(); });
  }

  // Holds Shift+letter long enough for one poll tick, then lets go.
  void Chord(char letter) {
    headless::HoldShiftChord(letter);
    headless::AdvanceTime(80);
    // The second wait gives the poll a tick with the keys up. Without it the next Chord could pass
    // for the same chord still held, which presses nothing.
    headless::ReleaseKeys();
    headless::AdvanceTime(80);
  }

  // Welcome -> licence (accepted) -> user information -> version page.
  void WalkToVersionPage() {
    Click("Form1", "command2");
    // Next on this page stays disabled until the agreement is accepted.
    Click("Form2", "Option1");
    Click("Form2", "command2");
    Click("Form3", "command2");
    ASSERT_EQ(VisibleName(), "Form4");
  }

  void WalkToFolderPage() {
    WalkToVersionPage();
    Click("Form4", "command2");
    ASSERT_EQ(VisibleName(), "Form7");
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : headless::MessageBoxes()) texts.push_back(box.text);
    return texts;
  }

  // Null until StartWizard.
  std::unique_ptr<installer::Wizard> wizard;
};

}  // namespace qlx::testing

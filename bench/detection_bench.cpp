// Platform detection over a configuration whose platform sections are all complete,
// each with its AutoCAD registered and present, against one parse of the same file.
// The ratio shows whether detection re-parses or re-scans the file per read (it then
// grows with sections x file size) or reads a parsed copy; it is measured at 51 and
// at 501 sections, the most a configuration can have.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "config/platform_detection.h"
#include "config/platform_entry.h"
#include "foundation/ini_file.h"
#include "foundation/registry_ops.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace {

constexpr int kRuns = 100;
const std::string kSetupFolder = "C:\\Setup";

std::string ConfigPath(int sections) { return kSetupFolder + "\\Qlx" + std::to_string(sections) + ".ini"; }
std::string CadKey(int n) { return "SOFTWARE\\Autodesk\\AutoCAD\\R" + std::to_string(n) + "\\ACAD-1:804"; }
std::string CadFolder(int n) { return "C:\\CAD\\" + std::to_string(n); }
std::string SourceFolder(int n) { return kSetupFolder + "\\payload\\AutoCAD" + std::to_string(n); }

std::string ConfigText(int sections) {
  std::string text = "[基本信息]\r\n系列中文名称=青龙系列\r\n产品英文名称=QLX\r\n产品版本编号=4.0\r\n";
  for (int n = 0; n < sections; ++n) {
    const std::string number = std::to_string(n);
    text += "[" + number + "]\r\n适用平台=AutoCAD" + number + "\r\n平台系统=Win64\r\n平台语言=中文版\r\n";
    text += "产品路径=$(CurDirPth)\\payload\\$(ModAppPlf)|$(IstDirPth)\\$(ModAppPlf)\r\n";
    text += "注册项值=R" + number + "\\ACAD-1:804\r\n";
    text += "REG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\\Autodesk\\AutoCAD\\$(RegKeyStr)|AcadLocation|$(ModPlfSys)\r\n";
    text += "REG_支持路径-0=HKEY_USERS|Software\\Autodesk\\AutoCAD\\$(RegKeyStr)\\Profiles|ACAD|"
            "$(IstDirPth)\\$(ModAppPlf)|$(ModPlfSys)\r\n";
  }
  return qlx::platform::Utf8ToCp936(text);
}

// Registered AutoCAD versions and payload folders for sections 0 ... sections - 1.
void PrepareMachine(int sections) {
  for (const char* folder : {"C:\\Setup", "C:\\Setup\\payload", "C:\\CAD"}) qlx::platform::CreateDirectoryOne(folder);
  for (int n = 0; n < sections; ++n) {
    qlx::platform::CreateDirectoryOne(SourceFolder(n));
    qlx::platform::CreateDirectoryOne(CadFolder(n));
    qlx::CreateKey(qlx::RegRoot::LocalMachine, CadKey(n), "Win64");
    qlx::SetStringValue(qlx::RegRoot::LocalMachine, CadKey(n), "AcadLocation", CadFolder(n), "Win64");
  }
}

// The fastest of several runs: on a shared machine the slower ones measure the
// neighbours, not the code.
double FastestMicroseconds(const std::function<void()>& work) {
  double fastest = 0;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const double took = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    fastest = run == 0 ? took : std::min(fastest, took);
  }
  return fastest;
}

void Measure(int sections) {
  const std::string path = ConfigPath(sections);
  const std::string bytes = ConfigText(sections);
  qlx::platform::WriteFileBytes(path, bytes);

  // A fresh IniFile each run, so both figures include the one parse of the file.
  const double parse = FastestMicroseconds([&path] {
    qlx::IniFile ini;
    ini.SetPath(path);
    ini.ReadString("0", "适用平台", "");
  });
  size_t items = 0;
  const double detection = FastestMicroseconds([&path, &items] {
    qlx::IniFile ini;
    ini.SetPath(path);
    qlx::DetectionInputs inputs;
    inputs.programValues.programFolder = kSetupFolder;
    inputs.productKeyPath = "SOFTWARE\\青龙系列\\QLX";
    items = qlx::DetectPlatforms(ini, inputs).items.size();
  });
  std::printf("%3d sections, %6zu bytes, %3zu items: parse %8.1f us, detection %8.1f us, ratio %5.2f\n", sections,
              bytes.size(), items, parse, detection, detection / parse);
}

}  // namespace

int main() {
  constexpr int kAllSections = qlx::kLastPlatformSection + 1;
  qlx::SetWindows64Flag(true);
  PrepareMachine(kAllSections);
  std::printf("detection / one parse of the same file (goal below 3 at %d sections)\n", kAllSections);
  Measure(51);
  Measure(kAllSections);
  return 0;
}

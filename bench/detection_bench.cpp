// Platform detection over a configuration with 501 complete platform sections, each
// with its AutoCAD registered and present, against one parse of the same file. The
// ratio shows whether detection re-parses the file per read (it then grows with
// sections x file size) or reads a parsed copy.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "config/platform_detection.h"
#include "config/platform_entry.h"
#include "foundation/ini_file.h"
#include "foundation/registry_ops.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace {

constexpr int kSections = qlx::kLastPlatformSection + 1;
constexpr int kRuns = 15;
const std::string kSetupFolder = "C:\\Setup";
const std::string kConfigPath = kSetupFolder + "\\QlxInstaller.ini";

std::string CadKey(int n) { return "SOFTWARE\\Autodesk\\AutoCAD\\R" + std::to_string(n) + "\\ACAD-1:804"; }
std::string CadFolder(int n) { return "C:\\CAD\\" + std::to_string(n); }
std::string SourceFolder(int n) { return kSetupFolder + "\\payload\\" + std::to_string(n); }

std::string ConfigText() {
  std::string text = "[基本信息]\r\n系列中文名称=青龙系列\r\n产品英文名称=QLX\r\n产品版本编号=4.0\r\n";
  for (int n = 0; n < kSections; ++n) {
    const std::string number = std::to_string(n);
    text += "[" + number + "]\r\n适用平台=AutoCAD" + number + "\r\n平台系统=Win64\r\n平台语言=中文版\r\n";
    text += "产品路径=$(CurDirPth)\\payload\\" + number + "|$(IstDirPth)\\$(ModAppPlf)\r\n";
    text += "注册项值=R" + number + "\\ACAD-1:804\r\n";
    text += "REG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\\Autodesk\\AutoCAD\\$(RegKeyStr)|AcadLocation|$(ModPlfSys)\r\n";
    text += "REG_支持路径-0=HKEY_USERS|Software\\Autodesk\\AutoCAD\\$(RegKeyStr)\\Profiles|ACAD|"
            "$(IstDirPth)\\$(ModAppPlf)|$(ModPlfSys)\r\n";
  }
  return qlx::platform::Utf8ToCp936(text);
}

void PrepareMachine() {
  for (const char* folder : {"C:\\Setup", "C:\\Setup\\payload", "C:\\CAD"}) qlx::platform::CreateDirectoryOne(folder);
  for (int n = 0; n < kSections; ++n) {
    qlx::platform::CreateDirectoryOne(SourceFolder(n));
    qlx::platform::CreateDirectoryOne(CadFolder(n));
    qlx::CreateKey(qlx::RegRoot::LocalMachine, CadKey(n), "Win64");
    qlx::SetStringValue(qlx::RegRoot::LocalMachine, CadKey(n), "AcadLocation", CadFolder(n), "Win64");
  }
  qlx::platform::WriteFileBytes(kConfigPath, ConfigText());
}

double MedianMicroseconds(const std::function<void()>& work) {
  std::vector<double> times;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
  return times[kRuns / 2];
}

}  // namespace

int main() {
  qlx::SetWindows64Flag(true);
  PrepareMachine();

  size_t items = 0;
  // A fresh IniFile each run, so both figures include the one parse of the file.
  const double parse = MedianMicroseconds([] {
    qlx::IniFile ini;
    ini.SetPath(kConfigPath);
    ini.ReadString("0", "适用平台", "");
  });
  const double detection = MedianMicroseconds([&items] {
    qlx::IniFile ini;
    ini.SetPath(kConfigPath);
    qlx::DetectionInputs inputs;
    inputs.programValues.programFolder = kSetupFolder;
    inputs.productKeyPath = "SOFTWARE\\青龙系列\\QLX";
    qlx::CurrentPlatform current;
    items = qlx::DetectPlatforms(ini, inputs, current).items.size();
  });

  std::printf("configuration: %d platform sections, %zu bytes; detection listed %zu items\n", kSections,
              ConfigText().size(), items);
  std::printf("one parse (first read):  %10.1f us\n", parse);
  std::printf("detection, all sections: %10.1f us\n", detection);
  std::printf("ratio detection / parse: %10.2f (goal below 3)\n", detection / parse);
  return 0;
}

#pragma once
// The headless machine both planner targets plan for: the configuration file where the
// program finds it, and the folders Windows and the earlier pages would report.
#include <string>
#include <string_view>

#include "config/macros.h"
#include "config/product_info.h"
#include "foundation/ini_file.h"
#include "config/product_info.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/machine_control.h"

namespace qlx::fuzz {

inline constexpr char kPlanConfigFolder[] = "C:\\Setup";
inline constexpr char kPlanConfigPath[] = "C:\\Setup\\plan.ini";
inline constexpr char kWindowsSystemFolder[] = "C:\\Windows\\system32";
inline constexpr char kSystemFolder[] = "C:\\Windows\\SysWOW64";
inline constexpr char kCommonProgramsFolder[] = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs";

// The configuration file holds config; the IniFile reads it.
inline void PutPlanConfig(std::string_view config, IniFile& ini) {
  static const bool prepared = (platform::headless::ResetMachine(),
                                platform::headless::MakeDirectories(kPlanConfigFolder), true);
  (void)prepared;
  platform::headless::PutFile(kPlanConfigPath, std::string(config));
  ini.SetPath(kPlanConfigPath);
}

// The macro values before any platform is current; programFolder is where the
// program runs from (the setup folder or, for the uninstaller, the system folder).
inline MacroValues PlanMacros(const ProductInfo& product, const std::string& programFolder, bool noInstallFolder) {
  MacroValues macros;
  macros.productEnglishName = product.productEnglishName;
  macros.programFolder = programFolder;
  macros.systemFolder = kSystemFolder;
  if (!noInstallFolder) {
    macros.installFolder = "C:\\Program Files (x86)" + ProductFolderSuffix(product);
    macros.sharedFolder = SharedFolderOf(macros.installFolder, product);
  }
  return macros;
}

}  // namespace qlx::fuzz

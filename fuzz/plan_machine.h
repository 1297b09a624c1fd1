#pragma once
// The machine both planner targets plan for: the configuration as the program reads it,
// and the folders Windows and the earlier pages would report.
#include <string>
#include <string_view>

#include "config/macros.h"
#include "config/product_info.h"
#include "foundation/ini_file.h"

namespace qlx::fuzz {

inline constexpr char kPlanConfigFolder[] = "C:\\Setup";
inline constexpr char kWindowsSystemFolder[] = "C:\\Windows\\system32";
inline constexpr char kSystemFolder[] = "C:\\Windows\\SysWOW64";
inline constexpr char kCommonProgramsFolder[] = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs";

// The IniFile reads config as the configuration file's bytes, straight from memory:
// no file of the headless machine to write and look at again before every read.
inline void PutPlanConfig(std::string_view config, IniFile& ini) { ini.SetBytes(std::string(config)); }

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

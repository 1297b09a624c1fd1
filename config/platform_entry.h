#pragma once
// A platform section "0" ... "500": one AutoCAD version the product supports, and the
// one reader that fills its record with the macros of the stage reading it.
#include <optional>
#include <string>

#include "config/cad_location.h"
#include "config/macros.h"
#include "foundation/ini_file.h"

namespace qlx {

inline constexpr int kLastPlatformSection = 500;

struct PlatformEntry {
  int number = 0;                // the section's name as a number
  std::string platformName;      // "适用平台": empty ends the platform sections
  std::string platformSystem;    // "平台系统": "Win32" or "Win64"
  std::string platformLanguage;  // "平台语言"
  std::string productPath;       // "产品路径" as written
  std::string registryKeyText;   // "注册项值"
  std::string cadLocationEntry;  // "REG_CAD位置" as written
};

std::string PlatformSectionName(int number);  // decimal, no leading zeros

// All keys of section number; each "" when missing.
PlatformEntry ReadPlatformEntry(const IniFile& ini, int number);

// Source and destination of the install file's "产品路径", expanded.
struct ProductFolders {
  std::string source;
  std::string destination;
};
// The two fields as written, macros unexpanded; nullopt for another count.
std::optional<ProductFolders> SplitProductFolders(const std::string& productPath);

// A section's keys with what each stage takes from them, expanded as the keys are read
// in order: a key's macros know the platform values of the keys before it and none
// after ("产品路径" comes before "注册项值", so $(RegKeyStr) stays in it).
struct PlatformSection {
  PlatformEntry entry;
  // "产品路径" with $(ModAppPlf) and $(ModPlfSys): the install file's two fields (nullopt
  // for another count), and the whole value as the uninstall file's one folder.
  std::optional<ProductFolders> productFolders;
  std::string productFolder;
  std::optional<CadLocationEntry> cadLocation;  // with all three platform values
  // The stage's values with the section's three platform values: its REG_ lists.
  MacroValues macros;

  // AutoCAD 2000i's layout of start-up modules (autocad::Is2000iPlatform).
  bool Is2000i() const;
};

// Section number read with stageValues, the program's values of the stage reading it
// (detection, required space, install plan, uninstall plan); their platform values are
// replaced by the section's.
PlatformSection ReadPlatformSection(const IniFile& ini, int number, const MacroValues& stageValues);

// "[" + 平台系统 + "]For " + 适用平台 + 平台语言: the version list's text for it.
std::string VersionLineText(const PlatformEntry& entry);

}  // namespace qlx

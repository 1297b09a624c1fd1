#pragma once
// A platform section "0" ... "500": one AutoCAD version the product supports.
#include <string>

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

// "[" + 平台系统 + "]For " + 适用平台 + 平台语言: the version list's text for it.
std::string VersionLineText(const std::string& platformSystem, const std::string& platformName,
                            const std::string& platformLanguage);

}  // namespace qlx

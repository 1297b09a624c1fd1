#include "config/platform_entry.h"

namespace qlx {

std::string PlatformSectionName(int number) { return std::to_string(number); }

PlatformEntry ReadPlatformEntry(const IniFile& ini, int number) {
  const std::string section = PlatformSectionName(number);
  const auto read = [&](const char* key) { return ini.ReadString(section, key, ""); };
  PlatformEntry entry;
  entry.number = number;
  entry.platformName = read("适用平台");
  entry.platformSystem = read("平台系统");
  entry.platformLanguage = read("平台语言");
  entry.productPath = read("产品路径");
  entry.registryKeyText = read("注册项值");
  entry.cadLocationEntry = read("REG_CAD位置");
  return entry;
}

std::string VersionLineText(const std::string& platformSystem, const std::string& platformName,
                            const std::string& platformLanguage) {
  return "[" + platformSystem + "]For " + platformName + platformLanguage;
}

}  // namespace qlx

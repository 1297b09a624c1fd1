#include "config/platform_entry.h"

#include "config/autocad_host.h"
#include "config/numbered_list.h"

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

PlatformSection ReadPlatformSection(const IniFile& ini, int number, const MacroValues& stageValues) {
  PlatformSection section;
  section.entry = ReadPlatformEntry(ini, number);
  const PlatformEntry& entry = section.entry;
  MacroValues& macros = section.macros;
  macros = stageValues;
  macros.platformName = entry.platformName;
  macros.platformSystem = entry.platformSystem;
  macros.registryKeyText.clear();
  section.productFolder = ExpandMacros(entry.productPath, macros);
  if (const auto written = SplitProductFolders(entry.productPath)) {
    section.productFolders = ProductFolders{ExpandMacros(written->source, macros), ExpandMacros(written->destination, macros)};
  }
  macros.registryKeyText = entry.registryKeyText;
  section.cadLocation = ParseCadLocationEntry(entry.cadLocationEntry, macros);
  return section;
}

std::optional<ProductFolders> SplitProductFolders(const std::string& productPath) {
  const std::vector<std::string> fields = SplitFields(productPath);
  if (fields.size() != 2) return std::nullopt;
  return ProductFolders{fields[0], fields[1]};
}

bool PlatformSection::Is2000i() const { return autocad::Is2000iPlatform(entry.platformName); }

std::string VersionLineText(const PlatformEntry& entry) {
  return "[" + entry.platformSystem + "]For " + entry.platformName + entry.platformLanguage;
}

}  // namespace qlx

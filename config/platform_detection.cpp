#include "config/platform_detection.h"

#include <optional>

#include "config/cad_location.h"
#include "config/numbered_list.h"
#include "config/platform_entry.h"
#include "config/product_key.h"
#include "foundation/registry_ops.h"
#include "platform/file_system.h"

namespace qlx {
namespace {

MacroValues MacrosNow(const DetectionInputs& inputs, const CurrentPlatform& current) {
  return WithCurrentPlatform(inputs.programValues, current);
}

// The source half of "产品路径" names something that exists. A token left in the path
// stands for a value not known during detection, so the path cannot be the right one.
bool ProductSourceExists(const std::string& productPath, const MacroValues& macros) {
  const std::vector<std::string> fields = SplitFields(productPath);
  if (fields.size() != 2) return false;
  const std::string source = ExpandMacros(fields[0], macros);
  return !source.empty() && !HasUnexpandedMacro(source) && platform::PathExists(source);
}

bool InstallMarkerSet(const std::string& productKeyPath, const CurrentPlatform& current) {
  const std::string name = InstallMarkerName(current.platformSystem, current.platformName, current.platformLanguage);
  return TrimAtNul(GetStringValue(RegRoot::LocalMachine, productKeyPath, name, "")) == kInstallMarkerSet;
}

// One platform section whose "适用平台" is known; nullopt when it gives no item. Fills
// current in the order the keys are taken, as the macros of later keys depend on it.
std::optional<VersionItem> DetectSection(const PlatformEntry& entry, const DetectionInputs& inputs,
                                         CurrentPlatform& current) {
  current.platformSystem = entry.platformSystem;
  if (current.platformSystem.empty()) return std::nullopt;
  current.platformLanguage = entry.platformLanguage;
  if (current.platformLanguage.empty()) return std::nullopt;
  current.lineText = VersionLineText(current.platformSystem, current.platformName, current.platformLanguage);
  // Whatever the suffix, a set marker means the common steps were done once: the
  // installer must not repeat them into another folder after AutoCAD has gone.
  const bool marked = InstallMarkerSet(inputs.productKeyPath, current);
  const auto item = [&](const char* suffix) {
    return VersionItem{current.lineText + suffix, entry.number, *suffix == '\0', marked};
  };

  if (inputs.variant.testsProductSource) {
    current.productPath = entry.productPath;
    if (current.productPath.empty()) return std::nullopt;
    if (!ProductSourceExists(current.productPath, MacrosNow(inputs, current))) return item(kSuffixSourceMissing);
  }
  current.registryKeyText = entry.registryKeyText;
  if (current.registryKeyText.empty()) return std::nullopt;
  if (inputs.variant.markerOutranksCad && marked) return item(inputs.variant.installedSuffix);

  const std::optional<CadLocationEntry> location =
      ParseCadLocationEntry(entry.cadLocationEntry, MacrosNow(inputs, current));
  if (!location) return item(kSuffixCadNotInstalled);
  current.cadLocation = ReadCadLocation(*location, current.platformSystem);
  if (current.cadLocation.empty()) return item(kSuffixCadNotInstalled);
  if (inputs.variant.testsCadFolder && !platform::PathExists(current.cadLocation)) return item(kSuffixCadMoved);

  return item(marked ? inputs.variant.installedSuffix : inputs.variant.notInstalledSuffix);
}

}  // namespace

DetectionResult DetectPlatforms(const IniFile& ini, const DetectionInputs& inputs, CurrentPlatform& current) {
  // Up to 501 sections of six keys and their registry reads, with no wait for the user.
  const IniFile::PinnedReads pinned(ini);
  const RegistryReadScope registryReads;
  DetectionResult result;
  for (int number = 0; number <= kLastPlatformSection; ++number) {
    current.Clear();
    const PlatformEntry entry = ReadPlatformEntry(ini, number);
    current.platformName = entry.platformName;
    if (current.platformName.empty()) break;
    if (std::optional<VersionItem> item = DetectSection(entry, inputs, current)) {
      result.alreadyInstalled = result.alreadyInstalled || item->productInstalled;
      result.items.push_back(std::move(*item));
    }
  }
  return result;
}

}  // namespace qlx

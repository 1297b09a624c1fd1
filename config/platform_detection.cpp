#include "config/platform_detection.h"

#include <optional>

#include "config/platform_entry.h"
#include "config/product_key.h"
#include "foundation/registry_ops.h"
#include "platform/file_system.h"

namespace qlx {
namespace {

// The source half of "产品路径" names something that exists. A token left in the path
// stands for a value not known during detection, so the path cannot be the right one.
bool ProductSourceExists(const PlatformSection& section) {
  if (!section.productFolders) return false;
  const std::string& source = section.productFolders->source;
  return !source.empty() && !HasUnexpandedMacro(source) && platform::PathExists(source);
}

bool InstallMarkerSet(const std::string& productKeyPath, const PlatformEntry& entry) {
  const std::string name = InstallMarkerName(entry.platformSystem, entry.platformName, entry.platformLanguage);
  return TrimAtNul(GetStringValue(RegRoot::LocalMachine, productKeyPath, name, "")) == kInstallMarkerSet;
}

// One platform section whose "适用平台" is known; nullopt when it gives no item. The keys
// are judged in the order the section is read.
std::optional<VersionItem> DetectSection(const PlatformSection& section, const DetectionInputs& inputs) {
  const PlatformEntry& entry = section.entry;
  if (entry.platformSystem.empty() || entry.platformLanguage.empty()) return std::nullopt;
  // Whatever the suffix, a set marker means the common steps were done once: the
  // installer must not repeat them into another folder after AutoCAD has gone.
  const bool marked = InstallMarkerSet(inputs.productKeyPath, entry);
  const auto item = [&](const char* suffix) {
    return VersionItem{VersionLineText(entry) + suffix, entry.number, *suffix == '\0', marked};
  };

  if (inputs.variant.testsProductSource) {
    if (entry.productPath.empty()) return std::nullopt;
    if (!ProductSourceExists(section)) return item(kSuffixSourceMissing);
  }
  if (entry.registryKeyText.empty()) return std::nullopt;
  if (inputs.variant.markerOutranksCad && marked) return item(inputs.variant.installedSuffix);

  if (!section.cadLocation) return item(kSuffixCadNotInstalled);
  const std::string cadFolder = ReadCadLocation(*section.cadLocation, entry.platformSystem);
  if (cadFolder.empty()) return item(kSuffixCadNotInstalled);
  if (inputs.variant.testsCadFolder && !platform::PathExists(cadFolder)) return item(kSuffixCadMoved);

  return item(marked ? inputs.variant.installedSuffix : inputs.variant.notInstalledSuffix);
}

}  // namespace

DetectionResult DetectPlatforms(const IniFile& ini, const DetectionInputs& inputs) {
  // Up to 501 sections of six keys and their registry reads, with no wait for the user.
  const IniFile::PinnedReads pinned(ini);
  const RegistryReadScope registryReads;
  DetectionResult result;
  for (int number = 0; number <= kLastPlatformSection; ++number) {
    const PlatformSection section = ReadPlatformSection(ini, number, inputs.programValues);
    if (section.entry.platformName.empty()) break;
    if (std::optional<VersionItem> item = DetectSection(section, inputs)) {
      result.alreadyInstalled = result.alreadyInstalled || item->productInstalled;
      result.items.push_back(std::move(*item));
    }
  }
  return result;
}

}  // namespace qlx

// The configuration readers and detection on the headless machine: the input is the
// configuration file as the packager would ship it. Every value read keeps the profile
// limit, every list entry its field count, and detection lists sections in order with
// a status that matches whether the item may be ticked.
#include <cstdint>

#include "config/config_lists.h"
#include "config/platform_entry.h"
#include "config/platform_detection.h"
#include "config/product_info.h"
#include "foundation/ini_file.h"
#include "foundation/ini_text.h"
#include "foundation/registry_ops.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/reference_expansion.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/machine_control.h"
#include "platform/registry.h"
#include "platform/text.h"

using namespace qlx;
namespace headless = qlx::platform::headless;

namespace {

constexpr char kSetup[] = "C:\\Setup";
constexpr char kProductKey[] = "SOFTWARE\\青龙系列\\QLX";
constexpr size_t kValueLimit = 1023;

void PutRegString(const std::string& key, const std::string& name, const std::string& text, platform::RegView view) {
  const platform::RegKey opened = platform::CreateRegKey(platform::RegRoot::LocalMachine, key, view);
  const std::string bytes = platform::Utf16LeBytes(platform::Utf8ToUtf16(text) + u'\0');
  platform::SetRegValue(opened, name, platform::RegValue{platform::kRegSz, {bytes.begin(), bytes.end()}});
}

// The sample product's machine: two AutoCAD versions, one of them with the product.
void PrepareMachine() {
  headless::ResetMachine();
  for (const char* name : {"AutoCAD2010", "AutoCAD2014", "AutoCAD2018"}) {
    headless::MakeDirectories(std::string(kSetup) + "\\payload\\" + name);
  }
  headless::MakeDirectories("C:\\CAD\\2010");
  headless::MakeDirectories("C:\\CAD\\2018");
  SetWindows64Flag(true);
  PutRegString("SOFTWARE\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804", "AcadLocation", "C:\\CAD\\2010",
               platform::RegView::Explicit32);
  PutRegString("SOFTWARE\\Autodesk\\AutoCAD\\R22.0\\ACAD-1001:804", "AcadLocation", "C:\\CAD\\2018",
               platform::RegView::Explicit64);
  PutRegString(kProductKey, "[Win32]AutoCAD2010简体中文版", "Y", platform::RegView::Explicit32);
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void CheckProductInfo(const IniFile& ini) {
  const ProductInfo info = ReadProductInfo(ini);
  for (const std::string* value : {&info.companyChineseName, &info.companyEnglishName, &info.companyWebAddress,
                                   &info.seriesName, &info.seriesEnglishName, &info.productChineseName,
                                   &info.productEnglishName, &info.productShortName, &info.productVersion,
                                   &info.menuGroupName}) {
    QLX_FUZZ_CHECK(Cp936Length(*value) <= kValueLimit);
  }
}

void CheckLists(const IniFile& ini, const MacroValues& macros) {
  const std::vector<ListSpec> everyList = {lists::KillProcesses(), lists::OldVersions(), lists::SourceChecks(),
                                       lists::CommonFiles(),   lists::Controls(),         lists::FileTypes(),
                                       lists::Shortcuts(),     lists::SupportPaths(0),    lists::TrustedPaths(0),
                                       lists::StartupModules(1), lists::StartupKeysToDelete(2), lists::MenuGroups(0)};
  for (const ListSpec& list : everyList) {
    const std::vector<ListEntry> entries = ReadNumberedList(ini, list, macros);
    QLX_FUZZ_CHECK(entries.size() <= static_cast<size_t>(list.lastNumber) + 1);
    for (const ListEntry& entry : entries) {
      QLX_FUZZ_CHECK(entry.size() == list.fieldCount);
      for (const std::string& field : entry) QLX_FUZZ_CHECK(field.size() <= fuzz::kLongestExpansion);
      if (list.hiveEndsList) QLX_FUZZ_CHECK(entry[0] == "HKEY_USERS" || entry[0] == "HKEY_LOCAL_MACHINE");
    }
  }
}

// The item's status: what its text shows after the line the section's own values make.
std::string StatusShown(const VersionItem& item, const IniFile& ini) {
  const PlatformEntry entry = ReadPlatformEntry(ini, item.sectionNumber);
  const std::string line = "[" + entry.platformSystem + "]For " + entry.platformName + entry.platformLanguage;
  QLX_FUZZ_CHECK(item.text.compare(0, line.size(), line) == 0);
  return item.text.substr(line.size());
}

// The machine's one install marker is AutoCAD 2010's (PrepareMachine); value names are
// compared ignoring case, as the registry does.
bool IsMarkedVersion(const IniFile& ini, int section) {
  const PlatformEntry entry = ReadPlatformEntry(ini, section);
  return platform::EqualsIgnoreCase("[" + entry.platformSystem + "]" + entry.platformName + entry.platformLanguage,
                                    "[Win32]AutoCAD2010简体中文版");
}

void CheckDetection(const IniFile& ini, const DetectionInputs& inputs) {
  const DetectionResult result = DetectPlatforms(ini, inputs);
  const std::vector<std::string> suffixes = {kSuffixSourceMissing, kSuffixCadNotInstalled, kSuffixCadMoved,
                                             kSuffixAlreadyInstalled, kSuffixProductNotInstalled};
  int previous = -1;
  bool anyMarked = false;
  for (const VersionItem& item : result.items) {
    QLX_FUZZ_CHECK(item.sectionNumber > previous && item.sectionNumber <= 500);
    previous = item.sectionNumber;
    bool hasSuffix = false;
    for (const std::string& suffix : suffixes) hasSuffix = hasSuffix || EndsWith(item.text, suffix);
    // A line text of its own may end like a suffix; a selectable item adds none.
    if (!item.selectable) QLX_FUZZ_CHECK(hasSuffix);
    // Installed is the version's install marker, whatever the status shows (its AutoCAD
    // may be gone since); the status shows it installed only for the marked version.
    const bool marked = IsMarkedVersion(ini, item.sectionNumber);
    QLX_FUZZ_CHECK(item.productInstalled == marked);
    if (StatusShown(item, ini) == inputs.variant.installedSuffix) QLX_FUZZ_CHECK(marked);
    anyMarked = anyMarked || marked;
  }
  QLX_FUZZ_CHECK(result.alreadyInstalled == anyMarked);
  for (const VersionItem& item : result.items) {
    const PlatformEntry entry = ReadPlatformEntry(ini, item.sectionNumber);
    for (const std::string* value : {&entry.platformName, &entry.platformSystem, &entry.platformLanguage,
                                     &entry.productPath, &entry.registryKeyText}) {
      QLX_FUZZ_CHECK(Cp936Length(*value) <= kValueLimit);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool prepared = (PrepareMachine(), true);
  (void)prepared;
  IniFile ini;
  ini.SetBytes(std::string(fuzz::AsText(data, size)));  // the configuration file's bytes
  CheckProductInfo(ini);
  DetectionInputs inputs;
  inputs.programValues.productEnglishName = ReadProductInfo(ini).productEnglishName;
  inputs.programValues.programFolder = kSetup;
  inputs.programValues.installFolder = "C:\\Program Files\\青龙系列\\QLX4.0";
  inputs.productKeyPath = kProductKey;
  CheckLists(ini, inputs.programValues);
  CheckDetection(ini, inputs);
  inputs.variant = kUninstallerDetection;
  CheckDetection(ini, inputs);
  return 0;
}

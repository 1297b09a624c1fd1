#include "packer/folder_check.h"

#include <memory>
#include <set>

#include "checker/check_run.h"
#include "checker/read_config.h"
#include "config/config_lists.h"
#include "config/platform_entry.h"
#include "config/product_info.h"
#include "packer/payload_layout.h"
#include "packer/utf8_path.h"

namespace qlx::packer {

namespace {

// $(CurDirPth) while the sources are read: what follows it is a name in the setup folder.
constexpr char kSetupFolderStandIn[] = "<setup folder>";

struct NamedSource {
  std::string section;
  std::string path;  // expanded
};

std::vector<NamedSource> SourcesOf(const IniFile& ini) {
  MacroValues macros;
  macros.productEnglishName = ReadProductInfo(ini).productEnglishName;
  macros.programFolder = kSetupFolderStandIn;
  std::vector<NamedSource> sources;
  for (const ListSpec& list : {lists::SourceChecks(), lists::CommonFiles(), lists::Controls()}) {
    for (const ListEntry& entry : ReadNumberedList(ini, list, macros)) sources.push_back({list.section, entry[0]});
  }
  for (int number = 0; number <= kLastPlatformSection; ++number) {
    const PlatformSection section = ReadPlatformSection(ini, number, macros);
    if (section.entry.platformName.empty()) break;
    if (section.productFolders) sources.push_back({PlatformSectionName(number), section.productFolders->source});
  }
  return sources;
}

// The lines of the sources in the setup folder that it does not hold. Sources
// elsewhere name the target machine and are left to the installer.
std::vector<std::string> MissingSources(const checker::ConfigFile& file, const SetupFolder& folder) {
  std::set<std::string> present;
  for (const SetupEntry& entry : folder.files) present.insert(FoldedName(entry.name));
  for (const std::string& name : folder.folders) present.insert(FoldedName(name));
  const std::string prefix = std::string(kSetupFolderStandIn) + "\\";
  std::vector<std::string> lines;
  for (const NamedSource& source : SourcesOf(file.ini())) {
    if (source.path.rfind(prefix, 0) != 0) continue;
    std::string name = source.path.substr(prefix.size());
    while (!name.empty() && name.back() == '\\') name.pop_back();
    if (present.count(FoldedName(name))) continue;
    lines.push_back(std::string(kInstallConfiguration) + ":" + std::to_string(file.LineOf(source.section)) +
                    ": error: [" + source.section + "] names \"" + name + "\", which is not in the setup folder");
  }
  return lines;
}

const SetupEntry* FindFile(const SetupFolder& folder, const std::string& name) {
  for (const SetupEntry& entry : folder.files) {
    if (FoldedName(entry.name) == FoldedName(name)) return &entry;
  }
  return nullptr;
}

}  // namespace

FolderCheck CheckSetupFolder(const SetupFolder& folder) {
  FolderCheck check;
  for (const char* required : {payload::kInstallerName, kInstallConfiguration}) {
    if (FindFile(folder, required)) continue;
    check.lines.push_back(std::string(required) + ": error: not in the setup folder");
    check.refused = true;
  }
  if (check.refused) return check;

  std::vector<std::unique_ptr<checker::ConfigFile>> files;
  std::vector<checker::CheckedFile> checked;
  for (const auto& [name, program] : {std::pair{kInstallConfiguration, checker::Program::Installer},
                                      std::pair{kUninstallConfiguration, checker::Program::Uninstaller}}) {
    const SetupEntry* entry = FindFile(folder, name);
    if (!entry) continue;
    files.push_back(checker::ReadConfigFile(Utf8Of(entry->path), program));
    if (!files.back()) {
      check.lines.push_back(std::string(name) + ": error: cannot be read");
      check.refused = true;
      return check;
    }
    checked.push_back({name, files.back().get()});
  }
  const checker::CheckReport report = checker::CheckConfigurations(checked);
  check.lines = report.lines;
  const std::vector<std::string> missing = MissingSources(*files.front(), folder);
  check.lines.insert(check.lines.end(), missing.begin(), missing.end());
  check.refused = report.hasErrors || !missing.empty();
  return check;
}

}  // namespace qlx::packer

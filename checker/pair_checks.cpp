#include "checker/pair_checks.h"

#include <algorithm>

#include "checker/placeholder_machine.h"
#include "checker/platform_checks.h"
#include "checker/schema.h"
#include "config/autocad_host.h"
#include "config/config_lists.h"
#include "config/platform_entry.h"
#include "config/product_key.h"
#include "platform/text.h"

namespace qlx::checker {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void CheckIdentity(const ConfigFile& install, const ConfigFile& uninstall, Findings& findings) {
  for (const std::string& key : ProductKeys()) {
    if (key == "产品菜单组名") continue;  // the uninstaller's own
    const std::string theirs = install.Value(kProductSection, key);
    if (uninstall.Value(kProductSection, key) == theirs) continue;
    findings.push_back({uninstall.LineOf(kProductSection, key), Severity::Error,
                        Quoted(key) + " differs from the installer's " + Quoted(theirs) +
                            ": the uninstaller looks for another product"});
  }
}

// Expanded with the placeholder machine and the section's own platform values.
struct SectionMacros {
  MacroValues macros;
  SectionMacros(const ConfigFile& file, int number) {
    const ProductInfo product = ReadProductInfo(file.ini());
    macros = ReadPlatformSection(file.ini(), number, PlaceholderMachine(product).Macros(product)).macros;
  }
};

std::string Expanded(const std::string& text, const MacroValues& macros) {
  return platform::AsciiUpper(ExpandMacros(text, macros));
}

void CheckProductFolder(const ConfigFile& install, const ConfigFile& uninstall, int number, Findings& findings) {
  const std::string section = std::to_string(number);
  const std::optional<ProductFolders> folders = SplitProductFolders(install.Value(section, "产品路径"));
  const std::string folder = uninstall.Value(section, "产品路径");
  if (!folders || folder.empty()) return;
  MacroValues installMacros = SectionMacros(install, number).macros;
  installMacros.registryKeyText.clear();
  MacroValues uninstallMacros = SectionMacros(uninstall, number).macros;
  uninstallMacros.registryKeyText.clear();
  if (Expanded(folders->destination, installMacros) == Expanded(folder, uninstallMacros)) return;
  findings.push_back({uninstall.LineOf(section, "产品路径"), Severity::Error,
                      "\"产品路径\" " + Quoted(folder) + " is not the installer's destination " + Quoted(folders->destination) +
                          ": the installed folder stays"});
}

struct Entry {
  int line;
  std::string text;  // expanded fields joined by "|", upper case
};

// The lines of the list's entries that are read: those of the right field count, in
// number order.
std::vector<int> LinesOfEntries(const ConfigFile& file, const ListSpec& list) {
  std::vector<int> lines;
  for (int n = 0; n <= list.lastNumber; ++n) {
    const std::string key = list.keyPrefix + std::to_string(n);
    if (SplitFields(file.Value(list.section, key)).size() == list.fieldCount) lines.push_back(file.LineOf(list.section, key));
  }
  return lines;
}

// Each read entry as text, with the line it was read from.
std::vector<Entry> WithLines(const ConfigFile& file, const ListSpec& list, std::vector<std::string> texts) {
  const std::vector<int> lines = LinesOfEntries(file, list);
  std::vector<Entry> entries;
  for (size_t i = 0; i < texts.size(); ++i) entries.push_back({i < lines.size() ? lines[i] : 0, std::move(texts[i])});
  return entries;
}

std::vector<Entry> Entries(const ConfigFile& file, const ListSpec& list, int number) {
  const MacroValues macros = SectionMacros(file, number).macros;
  std::vector<std::string> texts;
  for (const ListEntry& fields : ReadNumberedList(file.ini(), list, macros)) {
    std::string text;
    for (const std::string& field : fields) {
      if (!text.empty()) text += "|";
      text += platform::AsciiUpper(field);
    }
    texts.push_back(std::move(text));
  }
  return WithLines(file, list, std::move(texts));
}

bool Contains(const std::vector<Entry>& entries, const std::string& text) {
  return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.text == text; });
}

void Compare(const std::vector<Entry>& added, const std::vector<Entry>& removed, const std::string& prefix,
             PairFindings& findings) {
  for (const Entry& e : added) {
    if (!Contains(removed, e.text)) {
      findings.install.push_back({e.line, Severity::Warning,
                                  "this " + Quoted(prefix) + " entry has no counterpart in the uninstaller: it is never removed"});
    }
  }
  for (const Entry& e : removed) {
    if (!Contains(added, e.text)) {
      findings.uninstall.push_back({e.line, Severity::Warning,
                                    "this " + Quoted(prefix) + " entry removes what the installer never adds"});
    }
  }
}

// A start-up key as both files name it: hive, key in upper case, view.
std::string StartupKeyText(platform::RegRoot hive, const std::string& key, platform::RegView view) {
  const char* hiveName = hive == platform::RegRoot::Users ? autocad::kHiveUsers : autocad::kHiveLocalMachine;
  return std::string(hiveName) + "|" + platform::AsciiUpper(key) + "|" + std::to_string(static_cast<int>(view));
}

// The keys each start-up entry of the installer leaves: the key itself, or the four keys
// of the 2000i form, deepest first.
std::vector<Entry> StartupKeysLeft(const ConfigFile& install, int number, bool for200i, const std::string& product) {
  const ListSpec list = lists::StartupModules(number);
  const std::vector<int> lines = LinesOfEntries(install, list);
  std::vector<Entry> keys;
  size_t index = 0;
  for (const lists::StartupModuleEntry& e :
       lists::ReadStartupModules(install.ini(), number, SectionMacros(install, number).macros)) {
    const int line = index < lines.size() ? lines[index++] : 0;
    if (!for200i) {
      keys.push_back({line, StartupKeyText(e.hive, e.key, e.view)});
      continue;
    }
    const autocad::Startup2000iKeys form = autocad::Startup2000iKeysFor(e.key, product);
    for (const std::string& key : {form.loaderKey, form.nameKey, form.appKey, form.applicationKey}) {
      keys.push_back({line, StartupKeyText(e.hive, key, e.view)});
    }
  }
  return keys;
}

std::vector<Entry> StartupKeysRemoved(const ConfigFile& uninstall, int number) {
  std::vector<std::string> texts;
  for (const lists::StartupKeyEntry& e :
       lists::ReadStartupKeysToDelete(uninstall.ini(), number, SectionMacros(uninstall, number).macros)) {
    texts.push_back(StartupKeyText(e.hive, e.key, e.view));
  }
  return WithLines(uninstall, lists::StartupKeysToDelete(number), std::move(texts));
}

void CheckProfiles(const ConfigFile& install, const ConfigFile& uninstall, int number, PairFindings& findings) {
  Compare(Entries(install, lists::SupportPaths(number), number), Entries(uninstall, lists::SupportPaths(number), number),
          "REG_支持路径-", findings);
  Compare(Entries(install, lists::TrustedPaths(number), number), Entries(uninstall, lists::TrustedPaths(number), number),
          "REG_信任路径-", findings);
  const PlatformEntry entry = ReadPlatformEntry(install.ini(), number);
  const std::string product = platform::AsciiUpper(ReadProductInfo(install.ini()).productEnglishName);
  Compare(StartupKeysLeft(install, number, autocad::Is2000iPlatform(entry.platformName), product),
          StartupKeysRemoved(uninstall, number), "REG_启动路径-", findings);
}

void CheckUninstallerCopied(const ConfigFile& install, Findings& findings) {
  const ProductInfo product = ReadProductInfo(install.ini());
  const MacroValues macros = PlaceholderMachine(product).Macros(product);
  const std::string exe = macros.systemFolder + "\\" + UninstallerFileName(product);
  const std::string ini = exe.substr(0, exe.size() - 4) + ".ini";
  for (const std::string& wanted : {exe, ini}) {
    bool copied = false;
    for (const lists::FileCopyEntry& file : lists::ReadCommonFiles(install.ini(), macros)) {
      copied = copied || platform::EqualsIgnoreCase(file.destination, wanted);
    }
    if (copied) continue;
    findings.push_back({install.LineOf("公共文件"), Severity::Error,
                        "\"公共文件\" copies nothing to $(SysDirPth)\\" + wanted.substr(macros.systemFolder.size() + 1) +
                            ": the uninstall entry points there"});
  }
}

}  // namespace

PairFindings CheckPair(const ConfigFile& install, const ConfigFile& uninstall) {
  PairFindings findings;
  CheckIdentity(install, uninstall, findings.uninstall);
  CheckUninstallerCopied(install, findings.install);
  const int end = std::min(PlatformSectionEnd(install), PlatformSectionEnd(uninstall));
  for (int number = 0; number < end; ++number) {
    CheckProductFolder(install, uninstall, number, findings.uninstall);
    CheckProfiles(install, uninstall, number, findings);
  }
  return findings;
}

}  // namespace qlx::checker

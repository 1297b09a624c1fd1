/*
 * Compares an install configuration with its uninstall partner and reports what a removal would
 * miss or look for in vain. CheckPair runs the identity and uninstaller-copy checks once, then the
 * folder and profile checks for each platform section both files reach. Except for the product's
 * identity, values are compared after macro expansion on a placeholder machine and without regard
 * to ASCII letter case, so different spellings of one path still match. Each finding goes to the
 * list of the file whose line it points at.
 */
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
  // The product is read from the file itself, so each side expands with its own product values and
  // not with its partner's.
  SectionMacros(const ConfigFile& file, int number) {
    const ProductInfo product = ReadProductInfo(file.ini());
    macros = ReadPlatformSection(file.ini(), number, PlaceholderMachine(product).Macros(product)).macros;
  }
};

// Only ASCII letters are folded; Chinese text has to match as it stands.
std::string Expanded(const std::string& text, const MacroValues& macros) {
  return platform::AsciiUpper(ExpandMacros(text, macros));
}

// The installer's value is "source|destination" and the uninstaller's is a destination alone, so
// only the second field is compared. Any other field count, or an empty uninstaller value, leaves
// nothing to compare and ends the check quietly.
void CheckProductFolder(const ConfigFile& install, const ConfigFile& uninstall, int number, Findings& findings) {
  const std::string section = std::to_string(number);
  const std::vector<std::string> fields = SplitFields(install.Value(section, "产品路径"));
  const std::string folder = uninstall.Value(section, "产品路径");
  if (fields.size() != 2 || folder.empty()) return;
  MacroValues installMacros = SectionMacros(install, number).macros;
  // Cleared on both sides, so the section's registry key text cannot decide whether the two
  // folders match.
  installMacros.registryKeyText.clear();
  MacroValues uninstallMacros = SectionMacros(uninstall, number).macros;
  uninstallMacros.registryKeyText.clear();
  if (Expanded(fields[1], installMacros) == Expanded(folder, uninstallMacros)) return;
  findings.push_back({uninstall.LineOf(section, "产品路径"), Severity::Error,
                      "\"产品路径\" " + Quoted(folder) + " is not the installer's destination " + Quoted(fields[1]) +
                          ": the installed folder stays"});
}

struct Entry {
  // Stays 0 until Entries has found the key the entry came from.
  int line;
  std::string text;  // expanded fields joined by "|", upper case
};

// ReadNumberedList returns fields without their key numbers, so a second pass over the keys
// recovers the lines. If key 1 of the keys 0 to 2 has a wrong field count, there are two entries:
// key 0 gives its line to the first, key 1 is passed over, and key 2 gives its line to the second.
// The pass and the reader must therefore agree on which keys count.
std::vector<Entry> Entries(const ConfigFile& file, const ListSpec& list, int number) {
  const MacroValues macros = SectionMacros(file, number).macros;
  std::vector<Entry> entries;
  for (const ListEntry& fields : ReadNumberedList(file.ini(), list, macros)) {
    std::string text;
    for (const std::string& field : fields) {
      if (!text.empty()) text += "|";
      text += platform::AsciiUpper(field);
    }
    entries.push_back({0, text});
  }
  // The entries read are those of the right field count, in number order.
  size_t index = 0;
  for (int n = 0; index < entries.size() && n <= list.lastNumber; ++n) {
    const std::string key = list.keyPrefix + std::to_string(n);
    if (SplitFields(file.Value(list.section, key)).size() == list.fieldCount) {
      entries[index++].line = file.LineOf(list.section, key);
    }
  }
  return entries;
}

// Looks at the text alone, so the two files may number their entries differently, and one entry
// can answer several equal ones.
bool Contains(const std::vector<Entry>& entries, const std::string& text) {
  return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.text == text; });
}

// Works in both directions: an addition without a removal is reported on the installer's line, a
// removal without an addition on the uninstaller's.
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

// The key each start-up entry of the installer leaves: the key itself, or the four keys
// of the 2000i form, deepest first.
std::vector<std::string> StartupKeysOf(const std::string& installEntry, bool for200i, const std::string& product) {
  const std::vector<std::string> f = SplitFields(installEntry);
  // The third field is dropped to match the form of the delete entries: "HKEY_USERS|KEY|X|WIN64"
  // becomes "HKEY_USERS|KEY|WIN64".
  if (!for200i) return {f[0] + "|" + f[1] + "|" + f[3]};
  const autocad::Startup2000iKeys keys = autocad::Startup2000iKeysFor(f[1], product);
  std::vector<std::string> out;
  for (const std::string& key : {keys.loaderKey, keys.nameKey, keys.appKey, keys.applicationKey}) {
    // Converted again because the keys are newly composed, while the entries they are compared
    // with are upper case throughout.
    out.push_back(f[0] + "|" + platform::AsciiUpper(key) + "|" + f[3]);
  }
  return out;
}

void CheckProfiles(const ConfigFile& install, const ConfigFile& uninstall, int number, PairFindings& findings) {
  Compare(Entries(install, lists::SupportPaths(number), number), Entries(uninstall, lists::SupportPaths(number), number),
          "REG_支持路径-", findings);
  Compare(Entries(install, lists::TrustedPaths(number), number), Entries(uninstall, lists::TrustedPaths(number), number),
          "REG_信任路径-", findings);
  const PlatformEntry entry = ReadPlatformEntry(install.ini(), number);
  const std::string product = platform::AsciiUpper(ReadProductInfo(install.ini()).productEnglishName);
  std::vector<Entry> leftKeys;
  for (const Entry& e : Entries(install, lists::StartupModules(number), number)) {
    for (const std::string& key : StartupKeysOf(e.text, autocad::Is2000iPlatform(entry.platformName), product)) {
      // All keys of one start-up entry share its line, so a single 2000i entry can lead to four
      // warnings there.
      leftKeys.push_back({e.line, key});
    }
  }
  Compare(leftKeys, Entries(uninstall, lists::StartupKeysToDelete(number), number), "REG_启动路径-", findings);
}

void CheckUninstallerCopied(const ConfigFile& install, Findings& findings) {
  const ProductInfo product = ReadProductInfo(install.ini());
  const MacroValues macros = PlaceholderMachine(product).Macros(product);
  const std::string exe = macros.systemFolder + "\\" + UninstallerFileName(product);
  // Relies on the file name ending in a dot and three letters: "QLX.exe" loses four characters and
  // becomes "QLX.ini".
  const std::string ini = exe.substr(0, exe.size() - 4) + ".ini";
  for (const std::string& wanted : {exe, ini}) {
    bool copied = false;
    for (const lists::FileCopyEntry& file : lists::ReadCommonFiles(install.ini(), macros)) {
      // The whole path is compared, so the copy must name the file itself and not just the system
      // folder.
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
  // A section beyond the end of the shorter file has no partner and is not compared: ends of 5 and
  // 3 leave sections 0, 1 and 2.
  const int end = std::min(PlatformSectionEnd(install), PlatformSectionEnd(uninstall));
  for (int number = 0; number < end; ++number) {
    CheckProductFolder(install, uninstall, number, findings.uninstall);
    CheckProfiles(install, uninstall, number, findings);
  }
  return findings;
}

}  // namespace qlx::checker

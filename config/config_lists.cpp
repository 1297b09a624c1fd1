/*
 * Ties the written form of each numbered list to the record its entries become. One function per
 * list gives its ListSpec, and the matching Read function passes that spec through ReadRecords to
 * ReadNumberedList and converts the fields of each entry that comes back. Field positions in a
 * spec and in its record maker must agree, so change both together. Nothing is kept between calls.
 */
#include "config/config_lists.h"

#include "config/autocad_host.h"
#include "config/platform_entry.h"
#include "foundation/registry_ops.h"

namespace qlx::lists {
namespace {

// Both limits are inclusive and numbering starts at 0, so a list holds up to 51 entries, and the
// old versions up to 21.
constexpr int kLastEntry = 50;
constexpr int kLastOldVersion = 20;

ListSpec PlatformList(int sectionNumber, const char* keyPrefix, size_t fieldCount,
                      std::vector<size_t> expandedFields) {
  // The final true is hiveEndsList. Hive dereferences its optional unchecked and relies on this
  // flag to keep other hive names out.
  return {PlatformSectionName(sectionNumber), keyPrefix, kLastEntry, fieldCount, std::move(expandedFields), true};
}

// The entries of list, each turned into its record by `record`, which gets the fields
// in the order the list declares them: the one place that knows that order.
template <typename Record, typename MakeRecord>
std::vector<Record> ReadRecords(const IniFile& ini, const ListSpec& list, const MacroValues& macros,
                                MakeRecord record) {
  std::vector<Record> records;
  // Reading stops at the first empty value, so a gap hides what follows: with "进程-0" and "进程-2"
  // but no "进程-1", one record results.
  for (const ListEntry& fields : ReadNumberedList(ini, list, macros)) records.push_back(record(fields));
  return records;
}

std::string OnlyField(const ListEntry& fields) { return fields.at(0); }

FileCopyEntry FileCopy(const ListEntry& f) { return {f.at(0), f.at(1)}; }

// The list reader has ended the list at any other hive, so the name is one of the two.
platform::RegRoot Hive(const std::string& name) { return *autocad::HiveRoot(name); }

ProfileFolderEntry ProfileFolder(const ListEntry& f) {
  // Field 4 is among the expanded fields of both lists that use this, so a token there is replaced
  // before ViewFromText sees it.
  return {Hive(f.at(0)), f.at(1), f.at(2), f.at(3), ViewFromText(f.at(4))};
}

}  // namespace

// With a field count of 1 a "|" stays part of the name, and with no expanded fields a token stays
// as written.
ListSpec KillProcesses() { return {"结束进程", "进程-", kLastEntry, 1, {}, false}; }
ListSpec OldVersions() { return {"卸载旧版", "旧版-", kLastOldVersion, 2, {1}, false}; }
ListSpec SourceChecks() { return {"文件验证", "文件-", kLastEntry, 1, {0}, false}; }
ListSpec CommonFiles() { return {"公共文件", "文件-", kLastEntry, 2, {0, 1}, false}; }
ListSpec Controls() { return {"注册控件", "控件-", kLastEntry, 2, {0, 1}, false}; }
ListSpec FileTypes() { return {"注册类型", "类型-", kLastEntry, 5, {0, 1, 2, 3, 4}, false}; }
ListSpec Shortcuts() { return {"快捷方式", "快捷-", kLastEntry, 3, {1, 2}, false}; }

ListSpec SupportPaths(int sectionNumber) { return PlatformList(sectionNumber, "REG_支持路径-", 5, {1, 3, 4}); }
ListSpec TrustedPaths(int sectionNumber) { return PlatformList(sectionNumber, "REG_信任路径-", 5, {1, 3, 4}); }
ListSpec StartupModules(int sectionNumber) { return PlatformList(sectionNumber, "REG_启动路径-", 4, {1, 2, 3}); }
// Same key prefix as the installer's list but one field fewer. An entry "hive|key|module|view"
// splits into four fields and is skipped here, so neither spec can read the other's entries.
ListSpec StartupKeysToDelete(int sectionNumber) { return PlatformList(sectionNumber, "REG_启动路径-", 3, {1, 2}); }
ListSpec MenuGroups(int sectionNumber) { return PlatformList(sectionNumber, "REG_菜单组-", 5, {1, 3, 4}); }

std::vector<std::string> ReadKillProcesses(const IniFile& ini, const MacroValues& macros) {
  return ReadRecords<std::string>(ini, KillProcesses(), macros, OnlyField);
}

std::vector<OldVersionEntry> ReadOldVersions(const IniFile& ini, const MacroValues& macros) {
  return ReadRecords<OldVersionEntry>(ini, OldVersions(), macros,
                                      [](const ListEntry& f) { return OldVersionEntry{f.at(0), f.at(1)}; });
}

std::vector<std::string> ReadSourceChecks(const IniFile& ini, const MacroValues& macros) {
  return ReadRecords<std::string>(ini, SourceChecks(), macros, OnlyField);
}

std::vector<FileCopyEntry> ReadCommonFiles(const IniFile& ini, const MacroValues& macros) {
  return ReadRecords<FileCopyEntry>(ini, CommonFiles(), macros, FileCopy);
}

std::vector<FileCopyEntry> ReadControls(const IniFile& ini, const MacroValues& macros) {
  return ReadRecords<FileCopyEntry>(ini, Controls(), macros, FileCopy);
}

std::vector<FileTypeEntry> ReadFileTypes(const IniFile& ini, const MacroValues& macros) {
  return ReadRecords<FileTypeEntry>(ini, FileTypes(), macros, [](const ListEntry& f) {
    return FileTypeEntry{f.at(0), f.at(1), f.at(2), f.at(3), f.at(4)};
  });
}

std::vector<ShortcutEntry> ReadShortcuts(const IniFile& ini, const MacroValues& macros) {
  return ReadRecords<ShortcutEntry>(ini, Shortcuts(), macros,
                                    [](const ListEntry& f) { return ShortcutEntry{f.at(0), f.at(1), f.at(2)}; });
}

// A token whose value in macros is empty stays in the folder text, so platform values must be
// filled in before this call if entries use them.
std::vector<ProfileFolderEntry> ReadSupportPaths(const IniFile& ini, int sectionNumber, const MacroValues& macros) {
  return ReadRecords<ProfileFolderEntry>(ini, SupportPaths(sectionNumber), macros, ProfileFolder);
}

std::vector<ProfileFolderEntry> ReadTrustedPaths(const IniFile& ini, int sectionNumber, const MacroValues& macros) {
  return ReadRecords<ProfileFolderEntry>(ini, TrustedPaths(sectionNumber), macros, ProfileFolder);
}

std::vector<StartupModuleEntry> ReadStartupModules(const IniFile& ini, int sectionNumber, const MacroValues& macros) {
  return ReadRecords<StartupModuleEntry>(ini, StartupModules(sectionNumber), macros, [](const ListEntry& f) {
    return StartupModuleEntry{Hive(f.at(0)), f.at(1), f.at(2), ViewFromText(f.at(3))};
  });
}

std::vector<StartupKeyEntry> ReadStartupKeysToDelete(const IniFile& ini, int sectionNumber, const MacroValues& macros) {
  return ReadRecords<StartupKeyEntry>(ini, StartupKeysToDelete(sectionNumber), macros, [](const ListEntry& f) {
    // The view is field 2 here, not field 3 as in StartupModules, because no module is listed.
    return StartupKeyEntry{Hive(f.at(0)), f.at(1), ViewFromText(f.at(2))};
  });
}

std::vector<MenuGroupEntry> ReadMenuGroups(const IniFile& ini, int sectionNumber, const MacroValues& macros) {
  return ReadRecords<MenuGroupEntry>(ini, MenuGroups(sectionNumber), macros, [](const ListEntry& f) {
    return MenuGroupEntry{Hive(f.at(0)), f.at(1), f.at(2), f.at(3), ViewFromText(f.at(4))};
  });
}

}  // namespace qlx::lists

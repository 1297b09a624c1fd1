#pragma once
// Every numbered list of both configuration files, as the packager writes them, and
// each list's entry as a record with named fields, read once here so that no caller
// picks an entry's fields by their place.
#include <string>
#include <vector>

#include "config/numbered_list.h"
#include "foundation/file_type.h"
#include "platform/registry.h"

namespace qlx::lists {

// Install and uninstall configuration: processes ended before either program works.
ListSpec KillProcesses();  // "结束进程": image name
// Install configuration only.
ListSpec OldVersions();     // "卸载旧版": name | uninstaller path (expanded)
ListSpec SourceChecks();    // "文件验证": path that must exist (expanded)
ListSpec CommonFiles();     // "公共文件": source | destination (both expanded)
ListSpec Controls();        // "注册控件": source | destination (both expanded)
ListSpec FileTypes();       // "注册类型": extension | type | description | icon | verb (all expanded)
ListSpec Shortcuts();       // "快捷方式": name | target | icon (target, icon expanded)

// Lists of platform section sectionNumber; field 0 is the hive.
ListSpec SupportPaths(int sectionNumber);       // hive | psKey | psSubKey | psSptPth | psSys
ListSpec TrustedPaths(int sectionNumber);       // hive | psKey | psSubKey | psTstPth | psSys
ListSpec StartupModules(int sectionNumber);     // installer: hive | psKey | psStaPth | psSys
ListSpec StartupKeysToDelete(int sectionNumber);  // uninstaller: hive | psKey | psSys
ListSpec MenuGroups(int sectionNumber);         // uninstaller: hive | psKey | psSubKey | MnuGrpStr | psSys

// ---------------------------------------------------------------- the entries as records

struct OldVersionEntry {
  std::string name;
  std::string uninstaller;
};
// "公共文件" and "注册控件".
struct FileCopyEntry {
  std::string source;
  std::string destination;
};
struct ShortcutEntry {
  std::string name;
  std::string target;
  std::string icon;
};

// The "REG_" entries; the hive is HKEY_USERS or HKEY_LOCAL_MACHINE (an entry naming any
// other ends its list) and the view is converted from its text.
struct ProfileFolderEntry {  // "REG_支持路径-" and "REG_信任路径-"
  platform::RegRoot hive;
  std::string profilesKey;  // psKey
  std::string listName;     // psSubKey
  std::string folder;       // psSptPth or psTstPth
  platform::RegView view;   // psSys
};
struct StartupModuleEntry {  // the installer's "REG_启动路径-"
  platform::RegRoot hive;
  std::string key;     // psKey
  std::string module;  // psStaPth
  platform::RegView view;
};
struct StartupKeyEntry {  // the uninstaller's "REG_启动路径-"
  platform::RegRoot hive;
  std::string key;  // psKey
  platform::RegView view;
};
struct MenuGroupEntry {  // "REG_菜单组-"
  platform::RegRoot hive;
  std::string profilesKey;  // psKey
  std::string valuePrefix;  // psSubKey
  std::string group;        // MnuGrpStr
  platform::RegView view;
};

std::vector<std::string> ReadKillProcesses(const IniFile& ini, const MacroValues& macros);
std::vector<OldVersionEntry> ReadOldVersions(const IniFile& ini, const MacroValues& macros);
std::vector<std::string> ReadSourceChecks(const IniFile& ini, const MacroValues& macros);
std::vector<FileCopyEntry> ReadCommonFiles(const IniFile& ini, const MacroValues& macros);
std::vector<FileCopyEntry> ReadControls(const IniFile& ini, const MacroValues& macros);
std::vector<FileTypeEntry> ReadFileTypes(const IniFile& ini, const MacroValues& macros);
std::vector<ShortcutEntry> ReadShortcuts(const IniFile& ini, const MacroValues& macros);

std::vector<ProfileFolderEntry> ReadSupportPaths(const IniFile& ini, int sectionNumber, const MacroValues& macros);
std::vector<ProfileFolderEntry> ReadTrustedPaths(const IniFile& ini, int sectionNumber, const MacroValues& macros);
std::vector<StartupModuleEntry> ReadStartupModules(const IniFile& ini, int sectionNumber, const MacroValues& macros);
std::vector<StartupKeyEntry> ReadStartupKeysToDelete(const IniFile& ini, int sectionNumber, const MacroValues& macros);
std::vector<MenuGroupEntry> ReadMenuGroups(const IniFile& ini, int sectionNumber, const MacroValues& macros);

}  // namespace qlx::lists

#pragma once
// What the programs rely on of AutoCAD, the host of the product: its process name,
// the registry roots the configuration names, the layout of its profiles and the
// keys through which it loads a module at start-up. Key paths below a profile, value
// names of the path lists and release keys come from the configuration.
#include <optional>
#include <string>

#include "platform/registry.h"

namespace qlx::autocad {

// AutoCAD runs when a running process's executable file name equals this, ignoring case.
inline constexpr const char* kProcessName = "acad.exe";
// What the user is told while it runs.
inline constexpr const char* kRunningText = "AutoCAD正在运行，请先将其关闭！";

// Hive names of the configuration's registry entries, compared exactly.
inline constexpr const char* kHiveLocalMachine = "HKEY_LOCAL_MACHINE";
inline constexpr const char* kHiveUsers = "HKEY_USERS";
// The root a hive name stands for; nullopt for any other text ("hkey_users" too).
std::optional<platform::RegRoot> HiveRoot(const std::string& hiveName);

// Registry views as the configuration writes them.
inline constexpr const char* kSystemWin32 = "Win32";
inline constexpr const char* kSystemWin64 = "Win64";

// Below each profile: the key holding the support path list, the trusted path list
// and the loaded menu groups (values prefix + 1 ... prefix + 50).
inline constexpr const char* kSupportPathLeaf = "General";
inline constexpr const char* kTrustedPathLeaf = "Variables";
inline constexpr const char* kMenuGroupLeaf = "Menus";
inline constexpr int kLastMenuGroupNumber = 50;
inline constexpr char kPathListSeparator = ';';

// Start-up loading: under the release key, LOADCTRLS = 2 and the module in LOADER.
inline constexpr const char* kLoadCtrlsName = "LOADCTRLS";
inline constexpr int kLoadCtrlsOnStartup = 2;
inline constexpr const char* kLoaderName = "LOADER";

// AutoCAD 2000i keeps its start-up modules in another layout; a platform name whose
// last four characters are "200i" (exact case) selects it.
bool Is2000iPlatform(const std::string& platformName);

inline constexpr const char* kRegPathName = "REGPATH";
inline constexpr const char* kModuleName = "MODULE";

// The 2000i keys for product P under release key K.
struct Startup2000iKeys {
  std::string applicationKey;  // K\Applications\P: LOADCTRLS and REGPATH
  std::string regPath;         // "\\HKEY_LOCAL_MACHINE\" + K\AutodeskApps\P, whatever the root
  std::string appKey;          // K\AutodeskApps\P
  std::string loaderKey;       // K\AutodeskApps\P\Loader: MODULE
  std::string nameKey;         // K\AutodeskApps\P\Name: value P = P
};
Startup2000iKeys Startup2000iKeysFor(const std::string& releaseKey, const std::string& productEnglishName);

}  // namespace qlx::autocad

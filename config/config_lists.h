#pragma once
// Every numbered list of both configuration files, as the packager writes them.
#include "config/numbered_list.h"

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

}  // namespace qlx::lists

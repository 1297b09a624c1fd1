#pragma once
// The start-up steps that are not page work: the machine facts, the product values
// and the detection of the versions the product can be removed from.
#include <vector>

#include "config/platform_detection.h"
#include "foundation/ini_file.h"
#include "uninstaller/uninstall_context.h"

namespace qlx::uninstaller {

inline constexpr const char* kNotAdministratorText = "您不具备当前计算机管理员身份，无权卸载！";

// Own folder and file name, system folder.
void ReadMachineFacts(UninstallContext& context);

// The product identity, the title, the common Programs folder and the recorded install
// and shared folders.
void ReadProductValues(UninstallContext& context, const IniFile& ini);

// One item per complete platform section; only a version the product is installed for
// is selectable.
std::vector<VersionItem> DetectVersions(UninstallContext& context, const IniFile& ini);

}  // namespace qlx::uninstaller

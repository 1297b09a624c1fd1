#pragma once
// The checks the welcome page runs before it is shown (one copy at a time is made
// sure of at program entry): administrator rights, AutoCAD closed, configured processes stopped, no older
// release left, the default install folder, and the source files present. A failing
// check asks the user or ends the program.
#include <optional>
#include <string>

#include "foundation/ini_file.h"
#include "installer/installer_state.h"

namespace qlx::installer {

class Wizard;

inline constexpr const char* kNotAdministratorQuestion = "您不具备当前计算机管理员身份，安装可能受限，是否继续安装？";

struct OlderRelease {
  std::string name;
  std::string uninstaller;
};
// The first listed older release whose uninstaller file exists.
std::optional<OlderRelease> FindOlderRelease(const IniFile& ini, const InstallerState& state);
// What the user is asked about it.
std::string OlderReleaseQuestion(const std::string& name);

// The proposed install folder (the recorded one, else under Program Files), the shared
// folder and the common Programs folder.
void SetDefaultFolders(InstallerState& state);

// The first source file the configuration requires that is not there.
std::optional<std::string> FindMissingSource(const IniFile& ini, const InstallerState& state);
std::string MissingSourceText(const std::string& path);

// Returns only when the installer may go on.
void RunPreInstallChecks(Wizard& wizard);

}  // namespace qlx::installer

#pragma once
// The checks a setup folder passes before it is packed: the checker's checks of its
// configurations, and every source the install configuration names in the folder
// ($(CurDirPth)) present, so a package never holds a setup the installer would refuse.
#include <filesystem>
#include <string>
#include <vector>

#include "packer/setup_folder.h"

namespace qlx::packer {

inline constexpr char kInstallConfiguration[] = "QlxInstaller.ini";
inline constexpr char kUninstallConfiguration[] = "Uninstall.ini";  // checked with it when present

struct FolderCheck {
  std::vector<std::string> lines;  // the checker's findings and summary, then missing sources
  bool refused = false;
};

FolderCheck CheckSetupFolder(const SetupFolder& folder);

}  // namespace qlx::packer

#pragma once
// The bytes an installation of the ticked versions needs: their product folders and,
// when those hold anything, the common files.
#include <cstdint>
#include <vector>

#include "foundation/ini_file.h"
#include "installer/installer_state.h"

namespace qlx::installer {

// Sections: the platform sections of the ticked versions. Uses the state's current
// platform as scratch, as every reader of a platform section does.
int64_t RequiredBytes(const IniFile& ini, InstallerState& state, const std::vector<int>& sections);

}  // namespace qlx::installer

#pragma once
// Test hooks of the headless short (8.3) names and mapped drives. The in-memory file
// system itself opens long names only; a short name and a mapped drive are known to the
// canonical form (platform/canonical_path.h).
#include <string>

namespace qlx::platform::headless {

// shortName ("PROGRA~2") names the existing folder or file longPath
// ("C:\Program Files (x86)") inside the same folder.
void SetShortName(const std::string& longPath, const std::string& shortName);
// Drive letter mapped to the share "\\server\share", as "net use" leaves it.
void SetMappedDrive(char letter, const std::string& share);
// Forgets the short names and the mapped drives.
void ForgetShortNames();

}  // namespace qlx::platform::headless

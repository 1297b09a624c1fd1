#pragma once
// Test hooks of the headless short (8.3) names. The in-memory file system itself opens
// long names only; a short name is known to the canonical form (platform/canonical_path.h).
#include <string>

namespace qlx::platform::headless {

// shortName ("PROGRA~2") names the existing folder or file longPath
// ("C:\Program Files (x86)") inside the same folder.
void SetShortName(const std::string& longPath, const std::string& shortName);
void ForgetShortNames();

}  // namespace qlx::platform::headless

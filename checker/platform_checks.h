#pragma once
// Platform sections "0" ... "500": their numbering, the keys each needs, the platform
// names that choose a start-up form, and their "REG_" lists.
#include "checker/config_file.h"
#include "checker/finding.h"

namespace qlx::checker {

// Number of the first platform section that is not read (its "适用平台" is empty).
int PlatformSectionEnd(const ConfigFile& file);

void CheckPlatformSections(const ConfigFile& file, Findings& findings);

}  // namespace qlx::checker

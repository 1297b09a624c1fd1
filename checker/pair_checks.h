#pragma once
// The two configuration files of one product against each other: the uninstaller must
// undo what the installer does, for the same product, and be copied where it is run.
#include "checker/config_file.h"
#include "checker/finding.h"

namespace qlx::checker {

struct PairFindings {
  Findings install;
  Findings uninstall;
};

PairFindings CheckPair(const ConfigFile& install, const ConfigFile& uninstall);

}  // namespace qlx::checker

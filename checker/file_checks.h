#pragma once
// Checks of one configuration file on its own: its encoding, repeated sections and
// keys, names no program reads, values longer than the programs read, and its lists.
#include "checker/config_file.h"
#include "checker/finding.h"

namespace qlx::checker {

Findings CheckFile(const ConfigFile& file);

}  // namespace qlx::checker

#pragma once
// What an installation or a removal would do, step by step, in the log's words.
#include <string>
#include <vector>

#include "checker/config_file.h"

namespace qlx::checker {

// sections: the versions ticked; empty: every section that has a platform name.
std::vector<std::string> DryRun(const ConfigFile& file, std::vector<int> sections);

}  // namespace qlx::checker

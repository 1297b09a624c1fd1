#pragma once
// What an installation or a removal would do, step by step, in the log's words.
#include <string>
#include <vector>

#include "checker/config_file.h"
#include "checker/machine_file.h"

namespace qlx::checker {

// sections: the versions ticked; empty: every section that has a platform name, or,
// on a described machine, every version its detection lets the user tick.
// machine: loaded into the (headless) machine first; null: placeholder values only.
std::vector<std::string> DryRun(const ConfigFile& file, std::vector<int> sections,
                                const MachineFile* machine = nullptr);

}  // namespace qlx::checker

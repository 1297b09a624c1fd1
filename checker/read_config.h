#pragma once
// Reading a configuration file named on the command line. On Windows the programs' INI
// access reads the file itself; on the host it reads a stand-in copy of the bytes.
#include <memory>
#include <string>

#include "checker/config_file.h"

namespace qlx::checker {

// nullptr when the file cannot be read.
std::unique_ptr<ConfigFile> ReadConfigFile(const std::string& path, Program program);

}  // namespace qlx::checker

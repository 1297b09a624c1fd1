#pragma once
// Running a signing tool of the build machine and waiting for it.
#include <string>
#include <vector>

namespace qlx::packer {

// The tool (found on PATH) with its arguments, each reaching it as one argument; its
// exit code, or -1 when it could not be started.
int RunTool(const std::vector<std::string>& command);

}  // namespace qlx::packer

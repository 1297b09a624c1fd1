#include "platform/command_line.h"

namespace qlx::platform {

// Host tests hand their arguments to the code under test directly.
std::vector<std::string> ProgramArguments() { return {}; }

}  // namespace qlx::platform

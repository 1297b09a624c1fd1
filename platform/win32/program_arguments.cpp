#include <windows.h>

#include "platform/command_line.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

// Split by our own code, the same the host tests check, from the wide command line, so
// that names outside the ANSI code page come through.
std::vector<std::string> ProgramArguments() { return SplitArguments(FromWide(GetCommandLineW())); }

}  // namespace qlx::platform

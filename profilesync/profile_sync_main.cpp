// Program entry of QlxProfileSync: no window and no message box, whatever happens; an
// exception that escapes ends the run as a failure.
#include <exception>

#include "engine/profile_sync.h"
#include "platform/command_line.h"
#include "platform/error_mode.h"
#include "platform/file_system.h"

int wmain() {
  qlx::platform::SuppressErrorDialogs();
  try {
    const std::string file = qlx::platform::ProgramFilePath();
    const std::string name = file.substr(file.find_last_of('\\') + 1);
    return qlx::engine::RunProfileSync(qlx::platform::ProgramArguments(), name.substr(0, name.rfind('.')));
  } catch (const std::exception&) {
    return 1;
  }
}

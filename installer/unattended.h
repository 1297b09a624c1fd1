#pragma once
// QlxInstaller without pages (/SILENT, /VERYSILENT): the installer's session with no
// page, every question answered as documented and every message written to the log:
//   no configuration, not administrator, AutoCAD running, an older release present, a
//   source file missing, no version to install, not enough space: refused, nothing done;
//   the button control or a control of the configuration not registering: logged, the
//   run goes on; places not copied: logged, kExitUnfinished; cancel: never asked.
#include "wizard/command_options.h"

namespace qlx::installer {

// Runs the whole installation; returns the program's exit code (platform/exit_code.h).
int RunUnattendedInstallation(const wizard::CommandOptions& options);

}  // namespace qlx::installer

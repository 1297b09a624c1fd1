#pragma once
// Uninstall without pages (/SILENT, /VERYSILENT): the uninstaller's session with no page,
// every message written to the log:
//   another copy or AutoCAD running: kExitRetryLater, nothing done; not administrator:
//   kExitNotAdministrator, nothing done; no configuration or nothing installed: the records and the
//   program go, as the wizard's finish page does; places not removed: logged,
//   kExitUnfinished; cancel: never asked.
// A removal that leaves no version installed removes the product and ends with the
// program's removal of itself.
#include "wizard/command_options.h"

namespace qlx::uninstaller {

// Runs the whole removal; returns the program's exit code (platform/exit_code.h).
int RunUnattendedRemoval(const wizard::CommandOptions& options);

}  // namespace qlx::uninstaller

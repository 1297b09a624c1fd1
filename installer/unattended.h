#pragma once
// QlxInstaller without pages (/SILENT, /VERYSILENT, /REPAIR): the installer's session
// with no page, every question answered as documented and every message written to the
// log:
//   another copy or AutoCAD running: kExitRetryLater, nothing done; no configuration,
//   not administrator, an older release present, a source file missing, no AutoCAD
//   version to install into, not enough space: refused with the refusal's own code,
//   nothing done; every version that can be installed installed already: kExitSuccess;
//   the button control or a control of the configuration not registering: logged, the
//   run goes on; places not copied: logged, kExitUnfinished, and their version left
//   unmarked for the next run; cancel: never asked.
// /REPAIR installs every installed version again, the common steps included.
#include "wizard/command_options.h"

namespace qlx::installer {

// Runs the whole installation; returns the program's exit code (platform/exit_code.h).
int RunUnattendedInstallation(const wizard::CommandOptions& options);

}  // namespace qlx::installer

#pragma once
// The checks the welcome page runs before it is shown (one copy at a time is made
// sure of at program entry): administrator rights, AutoCAD closed, configured processes stopped, no older
// release left, the default install folder, and the source files present. A failing
// check asks the user or ends the program.
#include "plans/install_session.h"

namespace qlx::installer {

// Returns only when the installer may go on; sets the session's default folders.
void RunPreInstallChecks(InstallSession& session);

}  // namespace qlx::installer

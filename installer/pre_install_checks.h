#pragma once
// The checks start-up runs before the welcome page (one copy at a time is made sure of
// at program entry): administrator rights, AutoCAD closed, configured processes
// stopped, no older release left, the default install folder, and the source files
// present. A failing check asks or refuses through the asker.
#include "plans/asker.h"
#include "plans/install_session.h"

namespace qlx::installer {

// nullopt when the installer may go on; sets the session's default folders.
Ending RunPreInstallChecks(InstallSession& session, Asker& asker);

}  // namespace qlx::installer

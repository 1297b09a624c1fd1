#pragma once
// The uninstaller's start-up, before any page: one copy at a time, administrator
// rights, AutoCAD closed, the machine facts, then, with the configuration, the
// configured processes stopped, the product values and detection. It may end the
// program.
#include "plans/uninstall_session.h"
#include "wizard/startup_checks.h"

namespace qlx::uninstaller {

void RunStartup(UninstallSession& session, wizard::OneCopyAtATime& oneCopy);

}  // namespace qlx::uninstaller

#pragma once
// The uninstaller's start-up, before any page: one copy at a time, administrator
// rights, AutoCAD closed, the machine facts, then, with the configuration, the
// configured processes stopped, the product values and detection. Its refusals go to
// an asker.
#include "plans/asker.h"
#include "plans/startup_checks.h"
#include "plans/uninstall_session.h"

namespace qlx::uninstaller {

Ending RunStartup(UninstallSession& session, OneCopyAtATime& oneCopy, Asker& asker);

}  // namespace qlx::uninstaller

#pragma once
// The uninstaller's start-up, before any page: one copy at a time, administrator
// rights, AutoCAD closed, the machine facts, then, with the configuration, the
// configured processes stopped, the product values and detection. Its refusals go to
// an asker.
#include "plans/uninstall_session.h"
#include "wizard/asker.h"
#include "wizard/startup_checks.h"

namespace qlx::uninstaller {

wizard::Ending RunStartup(UninstallSession& session, wizard::OneCopyAtATime& oneCopy, wizard::Asker& asker);

}  // namespace qlx::uninstaller

#pragma once
// What the uninstaller's Finish does to the machine after a full removal: the uninstall
// entry, then, for the installed copy only, the configuration file and the program
// itself through its batch file, each failure ignored; any other copy is kept, and the
// log says so. Nothing after a partial removal.
#include "engine/plan.h"
#include "plans/uninstall_session.h"

namespace qlx::uninstaller {

engine::Plan PlanFinish(const UninstallSession& session);

}  // namespace qlx::uninstaller

#pragma once
// What the uninstaller's Finish does to the machine after a full removal: the uninstall
// entry, the configuration file, then the program itself through its batch file, each
// failure ignored. Nothing after a partial removal.
#include "engine/plan.h"
#include "plans/uninstall_session.h"

namespace qlx::uninstaller {

engine::Plan PlanFinish(const UninstallSession& session);

}  // namespace qlx::uninstaller

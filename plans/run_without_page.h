#pragma once
// Runs a plan that shows nothing, as start-up's, the install folder's and the finish's:
// its notices go to the asker (the user, or the log of a run without pages). What
// could not be copied or removed is left to the caller.
#include "engine/plan.h"
#include "engine/run_log.h"
#include "engine/runner.h"
#include "plans/asker.h"

namespace qlx {

engine::RunOutcome RunPlanWithoutPage(const engine::Plan& plan, engine::RunLog& log, Asker& asker);
// The same with the notices in message boxes, for the pages.
engine::RunOutcome RunPlanWithoutPage(const engine::Plan& plan, engine::RunLog& log);

}  // namespace qlx

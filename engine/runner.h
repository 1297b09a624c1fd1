#pragma once
// The only code that acts: runs a plan step by step, shows each step on the page and
// applies each kind of action's failure policy.
//   ignored:   file and folder copies, registry and file type writes, removals; what
//              was not copied, written or removed is gathered for one notice at the end;
//   notice:    a control that does not register gets one notice, the run goes on;
//   ends run:  a missing common source, a folder copy destination that cannot be made,
//              a shortcut that cannot be saved, an error raised by CRegisterServer.
#include <string>
#include <vector>

#include "engine/plan.h"
#include "engine/progress_sink.h"
#include "engine/run_log.h"

namespace qlx::engine {

struct RunOutcome {
  bool completed = true;
  std::string failure;                  // what ended the run, as Windows words it
  std::vector<std::string> unfinished;  // places not copied, not written or not removed
  std::vector<size_t> failedSteps;      // positions in the plan of the steps that failed, the run going on
};

// log may be null.
RunOutcome RunPlan(const Plan& plan, ProgressSink& sink, RunLog* log);

}  // namespace qlx::engine

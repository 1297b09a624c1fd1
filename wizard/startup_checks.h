#pragma once
// Start-up checks both programs make before their first page: one copy at a time and
// AutoCAD closed.
#include <optional>
#include <string>

#include "config/autocad_host.h"
#include "foundation/process_control.h"
#include "platform/single_instance.h"
#include "wizard/asker.h"

namespace qlx::wizard {

inline constexpr const char* kAutoCadRunningText = autocad::kRunningText;

// When AutoCAD runs: tells the user to close it and returns true.
bool WarnIfAutoCadRunning();
// When AutoCAD is among the running processes: tells to close it and refuses.
Ending RefuseIfAutoCadRunning(const RunningProcesses& running, Asker& asker);

// The running program's single-instance marker, taken at the first question and held
// for the rest of the run.
class OneCopyAtATime {
 public:
  // True when another copy of this program held the marker first.
  bool AnotherCopyRunning();

 private:
  std::optional<platform::SingleInstance> marker_;
};

}  // namespace qlx::wizard

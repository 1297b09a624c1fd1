#pragma once
// Start-up checks both programs make before their first page: one copy at a time and
// AutoCAD closed.
#include <optional>
#include <string>

#include "foundation/process_control.h"
#include "platform/single_instance.h"

namespace qlx::wizard {

inline constexpr const char* kAutoCadRunningText = "AutoCAD正在运行，请先将其关闭！";

// Shows text under "警告" with an OK button only, then ends the program.
[[noreturn]] void RefuseAndEnd(const std::string& text);

// When AutoCAD runs: tells the user to close it and returns true.
bool WarnIfAutoCadRunning();
// When AutoCAD is among the running processes: tells the user to close it and ends
// the program.
void EndIfAutoCadRunning(const RunningProcesses& running);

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

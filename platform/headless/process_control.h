#pragma once
// Test controls of the headless process list and program starts (platform/process.h).
#include <string>
#include <vector>

namespace qlx::platform::headless {

struct StartedProgram {
  std::string program;
  std::vector<std::string> arguments;
  bool hidden = false;
};

// No processes, the list reachable, starts succeed, nothing recorded.
void ResetProcesses();

// Descriptions as the process list reports them, in this order.
void SetRunningProcesses(const std::vector<std::string>& descriptions);
// An unreachable process list yields no descriptions at all.
void SetProcessListReachable(bool reachable);
// Every program start is recorded; a refused start is recorded too but reports failure.
void SetProgramStartsSucceed(bool succeed);
const std::vector<StartedProgram>& StartedPrograms();

}  // namespace qlx::platform::headless

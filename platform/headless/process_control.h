#pragma once
// Test controls of the headless process list and program starts (platform/process.h).
#include <string>
#include <vector>

namespace qlx::platform::headless {

struct StartedProgram {
  std::string program;
  std::vector<std::string> arguments;
  bool hidden = false;
  std::string currentFolder;  // "" when the program was given none
};

// No processes, the list reachable and the snapshot available, starts succeed, nothing recorded.
void ResetProcesses();

// Descriptions as the process list reports them, in this order.
void SetRunningProcesses(const std::vector<std::string>& descriptions);
// The same processes answer the management service's list and the snapshot of the
// process table. An unreachable management service gives no list at all.
void SetProcessListReachable(bool reachable);
// Without a snapshot the process table gives no names.
void SetProcessSnapshotAvailable(bool available);
// Every program start is recorded; a refused start is recorded too but reports failure.
void SetProgramStartsSucceed(bool succeed);
const std::vector<StartedProgram>& StartedPrograms();

}  // namespace qlx::platform::headless

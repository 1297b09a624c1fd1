#pragma once
// The running-process test and the command that ends a process.
#include <string>
#include <vector>

namespace qlx {

// The running processes' executable file names, read once for several tests: from
// the management service, or, when it gives no list, from the process table itself.
class RunningProcesses {
 public:
  // Takes the answer of StartReadingRunningProcesses when one is pending (waiting for
  // it if need be), otherwise reads the processes now.
  RunningProcesses();
  // Letter case aside; false as well when no process list could be read at all.
  bool Include(const std::string& imageName) const;

 private:
  std::vector<std::string> names_;
};

// Starts reading the running processes in the background, so that the program's
// first process test, when it comes, need not wait for the management service.
void StartReadingRunningProcesses();

// True when a running process's executable file name equals `imageName`, letter
// case aside. False as well when no process list can be read at all.
bool IsProcessRunning(const std::string& imageName);

// Starts taskkill, hidden and not awaited, to force every process of that image
// name to end. False only when taskkill could not be started; its outcome is not
// examined.
bool StopProcess(const std::string& imageName);

}  // namespace qlx

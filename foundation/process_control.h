#pragma once
// The running-process test and the command that ends a process.
#include <string>
#include <vector>

namespace qlx {

// The running processes' executable file names, read once for several tests.
class RunningProcesses {
 public:
  RunningProcesses();
  // Letter case aside; false as well when the list could not be read.
  bool Include(const std::string& imageName) const;

 private:
  std::vector<std::string> names_;
};

// True when a running process's executable file name equals `imageName`, letter
// case aside. False as well when the process list cannot be read.
bool IsProcessRunning(const std::string& imageName);

// Starts taskkill, hidden and not awaited, to force every process of that image
// name to end. False only when taskkill could not be started; its outcome is not
// examined.
bool StopProcess(const std::string& imageName);

}  // namespace qlx

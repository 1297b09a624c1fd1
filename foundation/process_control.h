#pragma once
// The running-process test and the command that ends a process.
#include <string>

namespace qlx {

// True when a running process's executable file name equals `imageName`, letter
// case aside. False as well when the process list cannot be read.
bool IsProcessRunning(const std::string& imageName);

// Starts taskkill, hidden and not awaited, to force every process of that image
// name to end. False only when taskkill could not be started; its outcome is not
// examined.
bool StopProcess(const std::string& imageName);

}  // namespace qlx

#pragma once
// Whether a person can see this process's windows. A process in session 0 (a service,
// the local system account a deployment tool or a start-up script runs programs as) or
// on a window station that is not interactive has nobody to read a message box: a box
// there waits for ever, and the tool that started the program with it.
namespace qlx::platform {

bool InteractiveDesktop();

}  // namespace qlx::platform

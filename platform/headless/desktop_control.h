#pragma once
// Test control of the headless desktop (platform/desktop.h).
namespace qlx::platform::headless {

// Back to a desktop a user sees.
void ResetDesktop();
// False: the process runs as a service would, where nobody sees a window.
void SetInteractiveDesktop(bool interactive);

}  // namespace qlx::platform::headless

/*
 * Reports whether a user sees the desktop from one process-wide flag that tests switch.
 */
#include "platform/desktop.h"
#include "platform/headless/desktop_control.h"

namespace qlx::platform {

namespace {

// Hands out a reference, so the setters change what InteractiveDesktop reads.
bool& Interactive() {
  static bool interactive = true;
  return interactive;
}

}  // namespace

bool InteractiveDesktop() { return Interactive(); }

namespace headless {

void ResetDesktop() { Interactive() = true; }
void SetInteractiveDesktop(bool interactive) { Interactive() = interactive; }

}  // namespace headless

}  // namespace qlx::platform

// Program entry of Uninstall: start-up runs as the first event, then the pages' events
// run on this one thread until a page ends the program. Until the pages exist start-up
// ends the program at once, rather than leave a process with no window running.
#include "platform/ui.h"
#include "platform/ui_native.h"

int wmain() {
  qlx::platform::native::RunAtBoundary([] { qlx::platform::EndProgram(); });
  qlx::platform::RunMessageLoop();
  return 0;
}

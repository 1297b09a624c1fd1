// Program entry of Uninstall: start-up runs as the first event, then the pages' events
// run on this one thread until a page ends the program.
#include "foundation/process_control.h"
#include "platform/ui.h"
#include "platform/ui_native.h"
#include "uninstaller/uninstaller.h"

int wmain() {
  // The AutoCAD test of the version page is answered meanwhile.
  qlx::StartReadingRunningProcesses();
  qlx::uninstaller::Uninstaller uninstaller;
  qlx::platform::native::RunAtBoundary([&uninstaller] { uninstaller.Start(); });
  qlx::platform::RunMessageLoop();
  return 0;
}

// Program entry of QlxInstaller: start-up runs as the first event, then the pages' events
// run on this one thread until a page ends the program.
#include "installer/wizard.h"
#include "platform/ui.h"
#include "platform/ui_native.h"

int wmain() {
  qlx::installer::Wizard wizard;
  qlx::platform::native::RunAtBoundary([&wizard] { wizard.Start(); });
  qlx::platform::RunMessageLoop();
  return 0;
}

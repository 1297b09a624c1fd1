// Program entry of QlxInstaller: one copy at a time, then start-up runs as the first
// event and the pages' events run on this one thread until a page ends the program.
#include "foundation/process_control.h"
#include "foundation/system_facts.h"
#include "installer/wizard.h"
#include "platform/file_system.h"
#include "platform/single_instance.h"
#include "platform/ui.h"
#include "platform/ui_native.h"

int wmain() {
  // Before anything else, so a second copy reads, asks and shows nothing: it just ends.
  const qlx::platform::SingleInstance instance(qlx::FileNameOf(qlx::platform::ProgramFilePath()));
  if (instance.AnotherCopyRunning()) return 0;
  // Configuration, detection and the hidden pages go on while the processes are read;
  // the pre-install checks take the answer.
  qlx::StartReadingRunningProcesses();
  qlx::installer::Wizard wizard;
  qlx::platform::native::RunAtBoundary([&wizard] { wizard.Start(); });
  qlx::platform::RunMessageLoop();
  return 0;
}

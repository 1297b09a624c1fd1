#include "wizard/startup_checks.h"

#include "config/autocad_host.h"
#include "foundation/process_control.h"
#include "foundation/system_facts.h"
#include "platform/exit_code.h"
#include "platform/file_system.h"
#include "platform/ui.h"

namespace qlx::wizard {

bool WarnIfAutoCadRunning() {
  if (!IsProcessRunning(autocad::kProcessName)) return false;
  platform::ShowMessageBox(kAutoCadRunningText, "警告", platform::MessageIcon::None, platform::MessageButtons::Ok);
  return true;
}

Ending RefuseIfAutoCadRunning(const RunningProcesses& running, Asker& asker) {
  if (running.Include(autocad::kProcessName)) return Refuse(asker, kAutoCadRunningText, platform::kExitRetryLater);
  return std::nullopt;
}

bool OneCopyAtATime::AnotherCopyRunning() {
  // Keyed by the program's file name; later calls ask the marker already held.
  if (!marker_) marker_.emplace(FileNameOf(platform::ProgramFilePath()));
  return marker_->AnotherCopyRunning();
}

}  // namespace qlx::wizard

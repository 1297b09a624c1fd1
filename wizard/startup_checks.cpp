#include "wizard/startup_checks.h"

#include "config/autocad_host.h"
#include "foundation/process_control.h"
#include "foundation/system_facts.h"
#include "platform/exit_code.h"
#include "platform/file_system.h"
#include "platform/ui.h"

namespace qlx::wizard {

void RefuseAndEnd(const std::string& text) {
  platform::ShowMessageBox(text, "警告", platform::MessageIcon::None, platform::MessageButtons::Ok);
  platform::EndProgram(platform::kExitRefused);
}

bool WarnIfAutoCadRunning() {
  if (!IsProcessRunning(autocad::kProcessName)) return false;
  platform::ShowMessageBox(kAutoCadRunningText, "警告", platform::MessageIcon::None, platform::MessageButtons::Ok);
  return true;
}

void EndIfAutoCadRunning(const RunningProcesses& running) {
  if (running.Include(autocad::kProcessName)) RefuseAndEnd(kAutoCadRunningText);
}

bool OneCopyAtATime::AnotherCopyRunning() {
  if (!marker_) marker_.emplace(FileNameOf(platform::ProgramFilePath()));
  return marker_->AnotherCopyRunning();
}

}  // namespace qlx::wizard

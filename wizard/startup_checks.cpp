#include "wizard/startup_checks.h"

#include "config/autocad_host.h"
#include "foundation/process_control.h"
#include "foundation/system_facts.h"
#include "platform/exit_code.h"
#include "platform/file_system.h"
#include "platform/ui.h"

namespace qlx::wizard {

namespace {
constexpr const char* kAutoCadRunning = "AutoCAD正在运行，请先将其关闭！";
}  // namespace

void RefuseAndEnd(const std::string& text) {
  platform::ShowMessageBox(text, "警告", platform::MessageIcon::None, platform::MessageButtons::Ok);
  platform::EndProgram(platform::kExitRefused);
}

bool WarnIfAutoCadRunning() {
  if (!IsProcessRunning(autocad::kProcessName)) return false;
  platform::ShowMessageBox(kAutoCadRunning, "警告", platform::MessageIcon::None, platform::MessageButtons::Ok);
  return true;
}

void EndIfAutoCadRunning(const RunningProcesses& running) {
  if (running.Include(autocad::kProcessName)) RefuseAndEnd(kAutoCadRunning);
}

bool OneCopyAtATime::AnotherCopyRunning() {
  if (!marker_) marker_.emplace(FileNameOf(platform::ProgramFilePath()));
  return marker_->AnotherCopyRunning();
}

}  // namespace qlx::wizard

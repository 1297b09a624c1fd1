// The uninstaller session's start-up, before any page.
#include "foundation/process_control.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "plans/run_without_page.h"
#include "plans/startup_plan.h"
#include "plans/uninstall_session.h"
#include "platform/exit_code.h"

namespace qlx::uninstaller {

Ending UninstallSession::StartUp(OneCopyAtATime& oneCopy, Asker& asker) {
  SetWindows64Flag(Is64BitWindows());
  // A second copy says nothing: the first one is already talking to the user.
  if (oneCopy.AnotherCopyRunning()) return platform::kExitRetryLater;
  if (!IsAdministrator()) {
    return Refuse(asker, "您不具备当前计算机管理员身份，无权卸载！", platform::kExitNotAdministrator);
  }
  const RunningProcesses running;
  if (const Ending end = RefuseIfAutoCadRunning(running, asker)) return end;
  ReadMachineFacts();
  if (!LoadConfiguration()) return std::nullopt;
  const engine::Plan stops = PlanProcessStops(ini_, state_.Macros(), RunningIn(running));
  if (!stops.empty()) RunPlanWithoutPage(stops, Log(), asker);
  ReadProductValues();
  Detect();
  return std::nullopt;
}

}  // namespace qlx::uninstaller

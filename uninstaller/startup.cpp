#include "uninstaller/startup.h"

#include "foundation/process_control.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "platform/exit_code.h"
#include "plans/startup_plan.h"
#include "wizard/progress_view.h"

namespace qlx::uninstaller {

wizard::Ending RunStartup(UninstallSession& session, wizard::OneCopyAtATime& oneCopy, wizard::Asker& asker) {
  SetWindows64Flag(Is64BitWindows());
  // A second copy says nothing: the first one is already talking to the user.
  if (oneCopy.AnotherCopyRunning()) return platform::kExitRetryLater;
  if (!IsAdministrator()) {
    return wizard::Refuse(asker, "您不具备当前计算机管理员身份，无权卸载！", platform::kExitNotAdministrator);
  }
  const RunningProcesses running;
  if (const wizard::Ending end = wizard::RefuseIfAutoCadRunning(running, asker)) return end;
  session.ReadMachineFacts();
  if (!session.LoadConfiguration()) return std::nullopt;
  const engine::Plan stops = PlanProcessStops(session.Ini(), session.Context().Macros(), RunningIn(running));
  if (!stops.empty()) wizard::RunPlanWithoutPage(stops, session.Log(), asker);
  session.ReadProductValues();
  session.Detect();
  return std::nullopt;
}

}  // namespace qlx::uninstaller

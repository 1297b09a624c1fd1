#include "uninstaller/startup.h"

#include "foundation/process_control.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "platform/ui.h"
#include "plans/startup_plan.h"
#include "wizard/progress_view.h"

namespace qlx::uninstaller {

void RunStartup(UninstallSession& session, wizard::OneCopyAtATime& oneCopy) {
  SetWindows64Flag(Is64BitWindows());
  if (oneCopy.AnotherCopyRunning()) platform::EndProgram();
  if (!IsAdministrator()) wizard::RefuseAndEnd("您不具备当前计算机管理员身份，无权卸载！");
  const RunningProcesses running;
  wizard::EndIfAutoCadRunning(running);
  session.ReadMachineFacts();
  if (!session.LoadConfiguration()) return;
  const engine::Plan stops = PlanProcessStops(session.Ini(), session.Context().Macros(), RunningIn(running));
  if (!stops.empty()) wizard::RunPlanWithoutPage(stops, session.Log());
  session.ReadProductValues();
  session.Detect();
}

}  // namespace qlx::uninstaller

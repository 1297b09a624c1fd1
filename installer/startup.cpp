#include "installer/startup.h"

#include "installer/pre_install_checks.h"
#include "plans/startup_plan.h"
#include "platform/ui.h"
#include "wizard/progress_view.h"

namespace qlx::installer {

void RunStartup(InstallSession& session) {
  if (!session.LoadConfiguration()) {
    platform::ShowMessageBox("安装配置文件不存在，安装中止！", "错误", platform::MessageIcon::Error,
                             platform::MessageButtons::Ok);
    platform::EndProgram();
  }
  session.Detect();
  session.ReadMachineFacts();
  // A control that is not registered gets its notice; start-up goes on.
  const InstallerState& state = session.State();
  wizard::RunPlanWithoutPage(PlanButtonControl(state.programFolder, state.systemFolder), session.Log());
  RunPreInstallChecks(session);
}

}  // namespace qlx::installer

#include "installer/startup.h"

#include "installer/pre_install_checks.h"
#include "platform/exit_code.h"
#include "plans/startup_plan.h"
#include "wizard/progress_view.h"

namespace qlx::installer {

wizard::Ending RunStartup(InstallSession& session, wizard::Asker& asker, const std::function<void()>& createPages) {
  if (const wizard::Ending end = ReadConfigurationAndMachine(session, asker)) return end;
  // A missing configuration has already returned above, so no page is built for a run that cannot
  // start.
  createPages();
  PutButtonControlInPlace(session, asker);
  return RunPreInstallChecks(session, asker);
}

wizard::Ending ReadConfigurationAndMachine(InstallSession& session, wizard::Asker& asker) {
  if (!session.LoadConfiguration()) {
    asker.Tell("错误", "安装配置文件不存在，安装中止！", platform::MessageIcon::Error);
    return platform::kExitNoConfiguration;
  }
  session.Detect();
  session.ReadMachineFacts();
  return std::nullopt;
}

void PutButtonControlInPlace(InstallSession& session, wizard::Asker& asker) {
  const InstallerState& state = session.State();
  // The folders come from the state, so ReadConfigurationAndMachine has to run first, as both
  // callers see to.
  wizard::RunPlanWithoutPage(PlanButtonControl(state.programFolder, state.systemFolder), session.Log(), asker);
}

}  // namespace qlx::installer

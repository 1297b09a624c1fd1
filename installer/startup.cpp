#include "installer/startup.h"

#include "installer/pre_install_checks.h"
#include "plans/run_without_page.h"
#include "plans/startup_plan.h"
#include "platform/exit_code.h"

namespace qlx::installer {

Ending RunStartup(InstallSession& session, Asker& asker, const std::function<void()>& createPages) {
  if (const Ending end = ReadConfigurationAndMachine(session, asker)) return end;
  createPages();
  PutButtonControlInPlace(session, asker);
  return RunPreInstallChecks(session, asker);
}

Ending ReadConfigurationAndMachine(InstallSession& session, Asker& asker) {
  if (!session.LoadConfiguration()) {
    asker.Tell("错误", "安装配置文件不存在，安装中止！", platform::MessageIcon::Error);
    return platform::kExitNoConfiguration;
  }
  session.Detect();
  session.ReadMachineFacts();
  return std::nullopt;
}

void PutButtonControlInPlace(InstallSession& session, Asker& asker) {
  const InstallerState& state = session.State();
  RunPlanWithoutPage(PlanButtonControl(state.programFolder, state.systemFolder), session.Log(), asker);
}

}  // namespace qlx::installer

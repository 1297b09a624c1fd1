// The installer session's start-up, up to the welcome page.
#include "plans/install_session.h"
#include "plans/run_without_page.h"
#include "plans/startup_plan.h"
#include "platform/exit_code.h"

namespace qlx::installer {

Ending InstallSession::StartUp(Asker& asker, const std::function<void()>& createPages) {
  if (const Ending end = ReadConfigurationAndMachine(asker)) return end;
  createPages();
  PutButtonControlInPlace(asker);
  return RunPreInstallChecks(asker);
}

Ending InstallSession::ReadConfigurationAndMachine(Asker& asker) {
  if (!LoadConfiguration()) {
    asker.Tell("错误", "安装配置文件不存在，安装中止！", platform::MessageIcon::Error);
    return platform::kExitNoConfiguration;
  }
  Detect();
  ReadMachineFacts();
  return std::nullopt;
}

void InstallSession::PutButtonControlInPlace(Asker& asker) {
  RunPlanWithoutPage(PlanButtonControl(state_.programFolder, state_.systemFolder), Log(), asker);
}

}  // namespace qlx::installer

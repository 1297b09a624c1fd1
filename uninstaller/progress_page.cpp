#include "uninstaller/progress_page.h"

#include "plans/uninstall_plan.h"
#include "wizard/run_page.h"

namespace qlx::uninstaller {

std::unique_ptr<wizard::WizardPage> MakeProgressPage(UninstallSession& session, wizard::PageMoves& moves) {
  const auto plan = [&session] { return PlanUninstallation(session.Ini(), MakeUninstallRequest(session)); };
  return std::make_unique<wizard::RunPage>(
      wizard::RunPageSetupOf(session, session.State(), "Form9", wizard::kUninstallerTexts,
                            engine::HeadingText("正在为AutoCAD20XX卸载MyAppName", 63), "正在卸载...", plan),
      moves);
}

}  // namespace qlx::uninstaller

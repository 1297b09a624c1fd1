/*
 * Configures the wizard's shared run page for installing, with its texts and a callback that makes
 * the plan.
 */
#include "installer/progress_page.h"

#include "plans/install_plan.h"
#include "wizard/run_page.h"

namespace qlx::installer {

std::unique_ptr<wizard::WizardPage> MakeProgressPage(InstallSession& session, wizard::PageMoves& moves) {
  // The plan is made when the callback is called, not when the page is built, so it reflects the
  // session at that moment.
  return std::make_unique<wizard::RunPage>(
      wizard::RunPageSetupOf(session, session.State(), "Form5", wizard::kInstallerTexts,
                            engine::HeadingText("正在为AutoCAD20XX安装MyAppName"), "正在安装...",
                            [&session] { return PlanInstallation(session.Ini(), MakeInstallRequest(session)); }),
      moves);
}

}  // namespace qlx::installer

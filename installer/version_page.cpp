#include "installer/version_page.h"

#include "engine/plan.h"
#include "wizard/version_page.h"

namespace qlx::installer {

std::unique_ptr<wizard::WizardPage> MakeVersionPage(InstallSession& session, wizard::PageMoves& moves) {
  wizard::VersionPageSetup setup = wizard::VersionPageSetupOf(
      session, session.State(), "Form4", wizard::kInstallerTexts, engine::HeadingText("选择安装", 59),
      "   请选择您要安装的版本。");
  setup.choose = [&session](const std::vector<int>& ticked) {
    session.SetTicked(ticked);
    return std::optional(session.HasChoice() ? wizard::Move::Next : wizard::Move::Skip);
  };
  return std::make_unique<wizard::VersionPage>(std::move(setup), moves);
}

}  // namespace qlx::installer

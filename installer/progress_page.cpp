#include "installer/progress_page.h"

#include <string>


namespace qlx::installer {

ProgressPage::ProgressPage(InstallSession& session, wizard::PageMoves& moves)
    : wizard::WizardPage("Form5", wizard::kPageSize, wizard::kInstallerTexts),
      session_(session),
      moves_(moves),
      view_(Window(), engine::HeadingText("正在为AutoCAD20XX安装MyAppName"), "正在安装...",
            session.State().product.companyWebAddress) {}

void ProgressPage::Load() {
  view_.SetProgress(5);
  Window().MakeTopmost();
  Window().SetTitle(WindowTitle(session_.State().titleStem));
  view_.ColourBar();
}

// The installation runs once, at the first activation.
void ProgressPage::Activate() {
  if (ran_) return;
  ran_ = true;
  const engine::Plan plan = PlanInstallation(session_.Ini(), MakeInstallRequest(session_));
  InstallerState& state = session_.State();
  const std::string productAndVersion = ProductAndVersion(state.product);
  engine::RunLog log(productAndVersion);
  state.finishExitCode = wizard::RunPlanOnPage(plan, view_, wizard::kInstallerTexts, productAndVersion, log);
  moves_.Go(*this, wizard::Move::Next);
}

}  // namespace qlx::installer

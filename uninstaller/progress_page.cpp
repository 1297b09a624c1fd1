#include "uninstaller/progress_page.h"


namespace qlx::uninstaller {

ProgressPage::ProgressPage(UninstallSession& session, wizard::PageMoves& moves)
    : wizard::WizardPage("Form9", wizard::kPageSize, wizard::kUninstallerTexts),
      session_(session),
      moves_(moves),
      view_(Window(), std::string(63, ' ') + "正在为AutoCAD20XX卸载MyAppName", "正在卸载...",
            session.Context().product.companyWebAddress) {}

void ProgressPage::Load() {
  view_.SetProgress(5);
  Window().MakeTopmost();
  Window().SetTitle(WindowTitle(session_.Context()));
  view_.ColourBar();
}

// The removal runs once, at the first activation.
void ProgressPage::Activate() {
  if (ran_) return;
  ran_ = true;
  const UninstallRequest request = MakeUninstallRequest(session_);
  const engine::Plan plan = PlanUninstallation(session_.Ini(), request);
  session_.Context().finishExitCode =
      wizard::RunPlanOnPage(plan, view_, wizard::kUninstallerTexts, ProductAndVersion(request.product), session_.Log());
  moves_.Go(*this, wizard::Move::Next);
}

}  // namespace qlx::uninstaller

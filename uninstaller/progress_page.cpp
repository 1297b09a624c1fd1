#include "uninstaller/progress_page.h"

#include "uninstaller/finish_page.h"
#include "uninstaller/uninstaller.h"
#include "uninstaller/version_page.h"

namespace qlx::uninstaller {

ProgressPage::ProgressPage(Uninstaller& uninstaller)
    : wizard::WizardPage("Form9", wizard::kPageSize, wizard::kUninstallerTexts),
      uninstaller_(uninstaller),
      view_(Window(), std::string(63, ' ') + "正在为AutoCAD20XX卸载MyAppName", "正在卸载...",
            uninstaller.Context().product.companyWebAddress) {}

void ProgressPage::Load() {
  view_.SetProgress(5);
  Window().MakeTopmost();
  Window().SetTitle(uninstaller_.Context().WindowTitle());
  view_.ColourBar();
}

UninstallRequest ProgressPage::Request() const {
  const UninstallContext& context = uninstaller_.Context();
  UninstallRequest request;
  request.product = context.product;
  request.macros = context.Macros();
  request.commonProgramsFolder = context.commonProgramsFolder;
  request.versions = uninstaller_.Versions().Listed();
  return request;
}

// The removal runs once, at the first activation.
void ProgressPage::Activate() {
  if (ran_) return;
  ran_ = true;
  const UninstallRequest request = Request();
  uninstaller_.Context().fullRemoval = IsFullRemoval(request.versions);
  const engine::Plan plan = PlanUninstallation(uninstaller_.Ini(), request);
  uninstaller_.Context().finishExitCode =
      wizard::RunPlanOnPage(plan, view_, wizard::kUninstallerTexts, ProductAndVersion(request.product));
  uninstaller_.MoveTo(*this, uninstaller_.Finish());
}

}  // namespace qlx::uninstaller

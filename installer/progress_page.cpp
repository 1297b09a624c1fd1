#include "installer/progress_page.h"

#include <string>

#include "foundation/system_facts.h"
#include "installer/finish_page.h"
#include "installer/folder_page.h"
#include "installer/user_info_page.h"
#include "installer/version_page.h"
#include "installer/wizard.h"

namespace qlx::installer {

ProgressPage::ProgressPage(Wizard& wizard)
    : wizard::WizardPage("Form5", wizard::kPageSize, wizard::kInstallerTexts),
      wizard_(wizard),
      view_(Window(), engine::HeadingText("正在为AutoCAD20XX安装MyAppName"), "正在安装...",
            wizard.State().product.companyWebAddress) {}

void ProgressPage::Load() {
  view_.SetProgress(5);
  Window().MakeTopmost();
  InstallerState& state = wizard_.State();
  Window().SetTitle(WindowTitle(state.titleStem));
  state.installFolder = wizard_.Folder().FolderText();
  view_.ColourBar();
}

InstallRequest ProgressPage::Request() const {
  const InstallerState& state = wizard_.State();
  InstallRequest request;
  request.product = state.product;
  request.macros = state.Macros();
  request.windowsSystemFolder = SystemFolder();
  request.commonProgramsFolder = state.commonProgramsFolder;
  request.alreadyInstalled = state.alreadyInstalled;
  request.tickedSections = wizard_.Versions().TickedSections();
  request.userName = wizard_.UserInfo().UserName();
  request.company = wizard_.UserInfo().Company();
  request.requiredBytes = state.requiredBytes;
  return request;
}

// The installation runs once, at the first activation.
void ProgressPage::Activate() {
  if (ran_) return;
  ran_ = true;
  const engine::Plan plan = PlanInstallation(wizard_.Ini(), Request());
  InstallerState& state = wizard_.State();
  state.finishExitCode = wizard::RunPlanOnPage(plan, view_, wizard::kInstallerTexts, ProductAndVersion(state.product));
  wizard_.MoveTo(*this, wizard_.Finish());
}

}  // namespace qlx::installer

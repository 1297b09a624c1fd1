#include "installer/progress_page.h"

#include "installer/installer_state.h"
#include "plans/install_plan.h"

namespace qlx::installer {

ProgressPage::ProgressPage(InstallSession& session, wizard::PageMoves& moves)
    : wizard::RunPage({"Form5", engine::HeadingText("正在为AutoCAD20XX安装MyAppName"), "正在安装..."},
                      wizard::kInstallerTexts, session.State().product.companyWebAddress, moves),
      session_(session) {}

std::string ProgressPage::Title() const { return WindowTitle(session_.State().titleStem); }

engine::Plan ProgressPage::Plan() const { return PlanInstallation(session_.Ini(), MakeInstallRequest(session_)); }

std::string ProgressPage::ProductAndVersion() const { return qlx::ProductAndVersion(session_.State().product); }

void ProgressPage::Ran(int exitCode) { session_.State().finishExitCode = exitCode; }

}  // namespace qlx::installer

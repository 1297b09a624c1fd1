#include "uninstaller/progress_page.h"

#include "plans/uninstall_plan.h"
#include "uninstaller/uninstall_context.h"

namespace qlx::uninstaller {

ProgressPage::ProgressPage(UninstallSession& session, wizard::PageMoves& moves)
    : wizard::RunPage({"Form9", engine::HeadingText("正在为AutoCAD20XX卸载MyAppName", 63), "正在卸载..."},
                      wizard::kUninstallerTexts, session.Context().product.companyWebAddress, moves),
      session_(session) {}

std::string ProgressPage::Title() const { return WindowTitle(session_.Context()); }

engine::Plan ProgressPage::Plan() const { return PlanUninstallation(session_.Ini(), MakeUninstallRequest(session_)); }

std::string ProgressPage::ProductAndVersion() const { return qlx::ProductAndVersion(session_.Context().product); }

void ProgressPage::Ran(int exitCode) { session_.Context().finishExitCode = exitCode; }

}  // namespace qlx::uninstaller

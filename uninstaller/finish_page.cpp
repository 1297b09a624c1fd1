#include "uninstaller/finish_page.h"

#include "plans/finish_plan.h"
#include "plans/run_without_page.h"

namespace qlx::uninstaller {

namespace {
constexpr wizard::FinishPageTexts kTexts{"Form8",  "卸载成功", "Label6", "MyAppName卸载已完成。", "Label5",
                                         "感谢您使用MyAppName。", "请单击\"完成\"退出该卸载程序。", "卸载已完成。"};
}  // namespace

FinishPage::FinishPage(UninstallSession& session, wizard::PageMoves& /*moves*/)
    : wizard::FinishPage(kTexts, wizard::kUninstallerTexts, session.State().product.companyWebAddress),
      session_(session) {
  MarkDisabledButtonsAlwaysDisabled();
}

void FinishPage::Load() {
  const UninstallerState& state = session_.State();
  ShowProduct(WindowTitle(state.titleStem), state.product);
  StartPoll();
}

void FinishPage::Finish() {
  OpenWebPageIfTicked();
  const engine::Plan plan = PlanFinish(session_);
  if (!plan.empty()) RunPlanWithoutPage(plan, session_.Log());
  platform::EndProgram(session_.State().finishExitCode);
}

}  // namespace qlx::uninstaller

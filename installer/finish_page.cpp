/*
 * Fills the shared finish page with the installer's texts and the session's product, and ends the
 * program with the exit code the session holds.
 */
#include "installer/finish_page.h"

namespace qlx::installer {

namespace {
constexpr wizard::FinishPageTexts kTexts{"Form6", "安装成功", "Label2", "", "Label3", "",
                                         "请单击\"完成\"退出该安装程序。", "安装已完成。"};
}  // namespace

FinishPage::FinishPage(InstallSession& session, wizard::PageMoves& /*moves*/)
    : wizard::FinishPage(kTexts, wizard::kInstallerTexts, session.State().product.companyWebAddress),
      session_(session) {}

void FinishPage::Load() {
  const InstallerState& state = session_.State();
  ShowProduct(WindowTitle(state.titleStem), state.product);
  StartPoll();
}

void FinishPage::Finish() {
  // Has to come before EndProgram, after which nothing more of the page runs.
  OpenWebPageIfTicked();
  platform::EndProgram(session_.State().finishExitCode);
}

}  // namespace qlx::installer

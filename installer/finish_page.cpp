#include "installer/finish_page.h"

#include "installer/wizard.h"

namespace qlx::installer {

namespace {
constexpr wizard::FinishPageTexts kTexts{"Form6", "安装成功", "Label2", "", "Label3", "",
                                         "请单击\"完成\"退出该安装程序。", "安装已完成。"};
}  // namespace

FinishPage::FinishPage(Wizard& wizard)
    : wizard::FinishPage(kTexts, wizard::kInstallerTexts, wizard.State().product.companyWebAddress), wizard_(wizard) {}

void FinishPage::Load() {
  const InstallerState& state = wizard_.State();
  ShowProduct(WindowTitle(state.titleStem), state.product);
  StartPoll();
}

void FinishPage::Finish() {
  OpenWebPageIfTicked();
  platform::EndProgram(wizard_.State().finishExitCode);
}

}  // namespace qlx::installer

#include "uninstaller/finish_page.h"

#include "uninstaller/self_removal.h"
#include "uninstaller/uninstaller.h"

namespace qlx::uninstaller {

namespace {
constexpr wizard::FinishPageTexts kTexts{"Form8",  "卸载成功", "Label6", "MyAppName卸载已完成。", "Label5",
                                         "感谢您使用MyAppName。", "请单击\"完成\"退出该卸载程序。", "卸载已完成。"};
}  // namespace

FinishPage::FinishPage(Uninstaller& uninstaller)
    : wizard::FinishPage(kTexts, wizard::kUninstallerTexts, uninstaller.Context().product.companyWebAddress),
      uninstaller_(uninstaller) {}

void FinishPage::Load() {
  const UninstallContext& context = uninstaller_.Context();
  ShowProduct(context.WindowTitle(), context.product);
  StartPoll();
}

void FinishPage::Finish() {
  OpenWebPageIfTicked();
  if (uninstaller_.Context().fullRemoval) RemoveRecordsAndProgram(uninstaller_.Context());
  platform::EndProgram(uninstaller_.Context().finishExitCode);
}

}  // namespace qlx::uninstaller

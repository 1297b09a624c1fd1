#include "uninstaller/finish_page.h"

#include "config/product_key.h"
#include "foundation/registry_ops.h"
#include "platform/file_system.h"
#include "uninstaller/self_removal.h"

namespace qlx::uninstaller {

namespace {
constexpr wizard::FinishPageTexts kTexts{"Form8",  "卸载成功", "Label6", "MyAppName卸载已完成。", "Label5",
                                         "感谢您使用MyAppName。", "请单击\"完成\"退出该卸载程序。", "卸载已完成。"};
}  // namespace

FinishPage::FinishPage(UninstallSession& session, wizard::PageMoves& moves)
    : wizard::FinishPage(kTexts, wizard::kUninstallerTexts, session.Context().product.companyWebAddress),
      session_(session),
      moves_(moves) {}

void FinishPage::Load() {
  const UninstallContext& context = session_.Context();
  ShowProduct(WindowTitle(context), context.product);
  StartPoll();
}

void FinishPage::Finish() {
  OpenWebPageIfTicked();
  if (session_.FullRemoval()) RemoveRecordsAndProgram();
  platform::EndProgram();
}

void FinishPage::RemoveRecordsAndProgram() {
  const UninstallContext& context = session_.Context();
  DeleteKey(platform::RegRoot::LocalMachine, UninstallEntryPath(context.product), kRecordsView);
  const std::string configuration = session_.ConfigurationPath();
  if (platform::PathExists(configuration) && !platform::IsDirectory(configuration)) {
    platform::DeleteFileAt(configuration);
  }
  StartSelfRemoval(context.programFolder, context.programStem);
}

}  // namespace qlx::uninstaller

#include "uninstaller/finish_page.h"

#include "config/product_key.h"
#include "foundation/registry_ops.h"
#include "platform/file_system.h"
#include "uninstaller/self_removal.h"
#include "uninstaller/uninstaller.h"

namespace qlx::uninstaller {

using platform::TwipsRect;

FinishPage::FinishPage(Uninstaller& uninstaller)
    : wizard::WizardPage("Form8", wizard::kPageSize, wizard::kUninstallerTexts),
      uninstaller_(uninstaller),
      buttons_(wizard::AddSidePageFrame(Window(), uninstaller.Context().product.companyWebAddress,
                                        wizard::kFinishCaption)),
      doneLine_(Window().AddLabel("Label6", TwipsRect{wizard::kSideContentLeft, 1080, wizard::kSideContentWidth, 480},
                                  "MyAppName卸载已完成。")),
      thanksLine_(Window().AddLabel("Label5", TwipsRect{wizard::kSideContentLeft, 1740, wizard::kSideContentWidth, 480},
                                    "感谢您使用MyAppName。")),
      learnMore_(Window().AddCheckBox("Check1", TwipsRect{wizard::kSideContentLeft, 3900, 2400, 255}, "了解更多软件")) {
  wizard::AddSideTitle(Window(), "Label1", "卸载成功");
  Window().AddLabel("Label4", TwipsRect{wizard::kSideContentLeft, 2400, wizard::kSideContentWidth, 480},
                    "请单击\"完成\"退出该卸载程序。");
  learnMore_.SetChecked(true);
  buttons_.back.SetEnabled(false);
  buttons_.cancel.SetEnabled(false);
  buttons_.next.OnClick([this] { Finish(); });
  SetChords({{'F', &buttons_.next}});
}

void FinishPage::Load() {
  Window().MakeTopmost();
  const UninstallContext& context = uninstaller_.Context();
  Window().SetTitle(context.WindowTitle());
  doneLine_.SetText(ProductAndVersion(context.product) + "卸载已完成。");
  thanksLine_.SetText("感谢您选择" + ProductAndVersion(context.product) + "。");
  StartPoll();
}

void FinishPage::Finish() {
  const UninstallContext& context = uninstaller_.Context();
  if (learnMore_.IsChecked()) platform::OpenWebAddress(context.product.companyWebAddress);
  if (context.fullRemoval) RemoveRecordsAndProgram();
  platform::EndProgram();
}

void FinishPage::RemoveRecordsAndProgram() {
  const UninstallContext& context = uninstaller_.Context();
  DeleteKey(platform::RegRoot::LocalMachine, UninstallEntryPath(context.product), kRecordsView);
  const std::string configuration = context.ConfigurationPath();
  if (platform::PathExists(configuration) && !platform::IsDirectory(configuration)) {
    platform::DeleteFileAt(configuration);
  }
  StartSelfRemoval(context.ownFolder, context.programStem);
}

}  // namespace qlx::uninstaller

#include "installer/version_page.h"

#include "config/platform_detection.h"
#include "config/product_key.h"
#include "installer/finish_page.h"
#include "installer/folder_page.h"
#include "installer/startup.h"
#include "installer/user_info_page.h"
#include "installer/wizard.h"
#include "platform/exit_code.h"

namespace qlx::installer {

using platform::TwipsRect;

VersionPage::VersionPage(Wizard& wizard)
    : wizard::WizardPage("Form4", wizard::kPageSize, wizard::kInstallerTexts),
      wizard_(wizard),
      buttons_(wizard::AddMiddlePageFrame(Window(), "                                                           选择安装",
                                  "   请选择您要安装的版本。", wizard.State().product.companyWebAddress)),
      list_(Window().AddCheckList("List1", TwipsRect{240, 1005, 6945, 3240})) {
  WireButtons(buttons_, [this] { wizard_.MoveTo(*this, wizard_.UserInfo()); }, [this] { Next(); });
  SetFirstFocus(buttons_.next);
}

void VersionPage::Load() {
  Window().MakeTopmost();
  InstallerState& state = wizard_.State();
  if (!LoadInstallConfiguration(state, wizard_.Ini())) {
    platform::ShowMessageBox("安装配置文件不存在，安装中止！", "错误", platform::MessageIcon::Error,
                             platform::MessageButtons::Ok);
    platform::EndProgram(platform::kExitRefused);
  }
  FillList();
}

void VersionPage::FillList() {
  list_.Fill(DetectInstallPlatforms(wizard_.State(), wizard_.Ini()).items);
}

std::vector<int> VersionPage::TickedSections() const { return list_.TickedSections(); }

void VersionPage::Next() {
  StopPoll();
  InstallerState& state = wizard_.State();
  state.anySelected = !TickedSections().empty();
  if (state.anySelected) {
    wizard_.MoveTo(*this, wizard_.Folder());
  } else {
    wizard_.MoveTo(*this, wizard_.Finish());
  }
}

}  // namespace qlx::installer

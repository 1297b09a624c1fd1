#include "installer/welcome_page.h"

#include "installer/licence_page.h"
#include "installer/pre_install_checks.h"
#include "installer/startup.h"
#include "installer/version_page.h"
#include "installer/wizard.h"

namespace qlx::installer {

namespace {

using platform::TwipsRect;

platform::Label& AddWelcomeTexts(platform::Window& window) {
  AddSideTitle(window, "Label1", "欢迎");
  platform::Label& welcomeLine =
      window.AddLabel("Label2", TwipsRect{kSideContentLeft, 1080, kSideContentWidth, 480});
  window.AddLabel("Label3", TwipsRect{kSideContentLeft, 1740, kSideContentWidth, 480},
                  "强烈建议您在继续该安装之前，退出所有的Windows程序。");
  window.AddLabel("Label4", TwipsRect{kSideContentLeft, 2400, kSideContentWidth, 720},
                  "如果您有任何其他程序正在运行，请单击\"取消\"，关闭程序，然后再次运行该安装程序。");
  window.AddLabel("Label5", TwipsRect{kSideContentLeft, 3300, kSideContentWidth, 480}, "否则，请单击\"下一步\"继续。");
  return welcomeLine;
}

}  // namespace

WelcomePage::WelcomePage(Wizard& wizard)
    : WizardPage("Form1", kPageSize),
      wizard_(wizard),
      buttons_(AddSidePageFrame(Window(), wizard.State().product.companyWebAddress)),
      welcomeLine_(AddWelcomeTexts(Window())) {
  buttons_.back.SetEnabled(false);
  buttons_.next.OnClick([this] { wizard_.MoveTo(*this, wizard_.Licence()); });
  buttons_.cancel.OnClick([this] { ConfirmCancel(); });
  SetChords({{'N', &buttons_.next}, {'C', &buttons_.cancel}});
  SetFirstFocus(buttons_.next);
}

void WelcomePage::Load() {
  InstallerState& state = wizard_.State();
  ReadMachineFacts(state);
  PutButtonControlInPlace(state);
  RunPreInstallChecks(wizard_);
  StartPoll();
  SetTitles();
}

void WelcomePage::SetTitles() {
  InstallerState& state = wizard_.State();
  welcomeLine_.SetText(WelcomeLine(state.product));
  state.titleStem = TitleStem(state.product);
  Window().SetTitle(WindowTitle(state.titleStem));
  wizard_.Versions().Window().SetTitle(WindowTitle(state.titleStem));
}

}  // namespace qlx::installer

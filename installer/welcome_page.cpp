/*
 * Greets the user and finishes the preparations when the page loads. The constructor lays out the
 * fixed texts and buttons; Load then works on the shared state, and SetTitles fills in what
 * depends on the product.
 */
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
  wizard::AddSideTitle(window, "Label1", "欢迎");
  // Made without text, and returned so that SetTitles can fill it in from the product.
  platform::Label& welcomeLine =
      window.AddLabel("Label2", TwipsRect{wizard::kSideContentLeft, 1080, wizard::kSideContentWidth, 480});
  // Each text starts 180 twips below the end of the one before: 1080 + 480 + 180 = 1740.
  window.AddLabel("Label3", TwipsRect{wizard::kSideContentLeft, 1740, wizard::kSideContentWidth, 480},
                  "强烈建议您在继续该安装之前，退出所有的Windows程序。");
  window.AddLabel("Label4", TwipsRect{wizard::kSideContentLeft, 2400, wizard::kSideContentWidth, 720},
                  "如果您有任何其他程序正在运行，请单击\"取消\"，关闭程序，然后再次运行该安装程序。");
  window.AddLabel("Label5", TwipsRect{wizard::kSideContentLeft, 3300, wizard::kSideContentWidth, 480}, "否则，请单击\"下一步\"继续。");
  return welcomeLine;
}

}  // namespace

WelcomePage::WelcomePage(Wizard& wizard)
    : wizard::WizardPage("Form1", wizard::kPageSize, wizard::kInstallerTexts),
      wizard_(wizard),
      buttons_(wizard::AddSidePageFrame(Window(), wizard.State().product.companyWebAddress)),
      welcomeLine_(AddWelcomeTexts(Window())) {
  // Nothing comes before this page, so Back is disabled and gets no handler in the next line.
  buttons_.back.SetEnabled(false);
  WireButtons(buttons_, nullptr, [this] { wizard_.MoveTo(*this, wizard_.Licence()); });
  SetFirstFocus(buttons_.next);
}

void WelcomePage::Load() {
  InstallerState& state = wizard_.State();
  ReadMachineFacts(state);
  // A control that does not register is reported, and loading continues with the checks.
  if (!PutButtonControlInPlace(state)) ReportControlNotRegistered(kButtonControlFile);
  RunPreInstallChecks(wizard_);
  StartPoll();
  SetTitles();
}

void WelcomePage::SetTitles() {
  InstallerState& state = wizard_.State();
  welcomeLine_.SetText(WelcomeLine(state.product));
  // The stem is kept in the state because other pages build their own window titles from it.
  state.titleStem = TitleStem(state.product);
  Window().SetTitle(WindowTitle(state.titleStem));
  // The version page is loaded hidden ahead of this one, so its title is set from here.
  wizard_.Versions().Window().SetTitle(WindowTitle(state.titleStem));
}

}  // namespace qlx::installer

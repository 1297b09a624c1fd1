#include "installer/welcome_page.h"


namespace qlx::installer {

namespace {

using platform::TwipsRect;

platform::Label& AddWelcomeTexts(platform::Window& window) {
  wizard::AddSideTitle(window, "Label1", "欢迎");
  platform::Label& welcomeLine =
      window.AddLabel("Label2", TwipsRect{wizard::kSideContentLeft, 1080, wizard::kSideContentWidth, 480});
  window.AddLabel("Label3", TwipsRect{wizard::kSideContentLeft, 1740, wizard::kSideContentWidth, 480},
                  "强烈建议您在继续该安装之前，退出所有的Windows程序。");
  window.AddLabel("Label4", TwipsRect{wizard::kSideContentLeft, 2400, wizard::kSideContentWidth, 720},
                  "如果您有任何其他程序正在运行，请单击\"取消\"，关闭程序，然后再次运行该安装程序。");
  window.AddLabel("Label5", TwipsRect{wizard::kSideContentLeft, 3300, wizard::kSideContentWidth, 480}, "否则，请单击\"下一步\"继续。");
  return welcomeLine;
}

}  // namespace

WelcomePage::WelcomePage(InstallSession& session, wizard::PageMoves& moves)
    : wizard::WizardPage("Form1", wizard::kPageSize, wizard::kInstallerTexts),
      session_(session),
      moves_(moves),
      buttons_(wizard::AddSidePageFrame(Window(), session.State().product.companyWebAddress)),
      welcomeLine_(AddWelcomeTexts(Window())) {
  buttons_.back.SetEnabled(false);
  WireButtons(buttons_, nullptr, [this] { moves_.Go(*this, wizard::Move::Next); });
  SetFirstFocus(buttons_.next);
}

void WelcomePage::Load() {
  Window().MakeTopmost();
  StartPoll();
  SetTitles();
}

void WelcomePage::SetTitles() {
  const InstallerState& state = session_.State();
  welcomeLine_.SetText(WelcomeLine(state.product));
  Window().SetTitle(WindowTitle(state.titleStem));
}

}  // namespace qlx::installer

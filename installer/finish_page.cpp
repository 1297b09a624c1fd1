#include "installer/finish_page.h"

#include "installer/wizard.h"

namespace qlx::installer {

using platform::TwipsRect;

FinishPage::FinishPage(Wizard& wizard)
    : wizard::WizardPage("Form6", wizard::kPageSize, wizard::kInstallerTexts),
      wizard_(wizard),
      buttons_(wizard::AddSidePageFrame(Window(), wizard.State().product.companyWebAddress, wizard::kFinishCaption)),
      doneLine_(Window().AddLabel("Label2", TwipsRect{wizard::kSideContentLeft, 1080, wizard::kSideContentWidth, 480})),
      thanksLine_(Window().AddLabel("Label3", TwipsRect{wizard::kSideContentLeft, 1740, wizard::kSideContentWidth, 480})),
      learnMore_(Window().AddCheckBox("Check1", TwipsRect{wizard::kSideContentLeft, 3900, 2400, 255}, "了解更多软件")) {
  wizard::AddSideTitle(Window(), "Label1", "安装成功");
  Window().AddLabel("Label4", TwipsRect{wizard::kSideContentLeft, 2400, wizard::kSideContentWidth, 480},
                    "请单击\"完成\"退出该安装程序。");
  learnMore_.SetChecked(true);
  buttons_.back.SetEnabled(false);
  buttons_.cancel.SetEnabled(false);
  buttons_.next.OnClick([this] { Finish(); });
  SetChords({{'F', &buttons_.next}});
  SetFirstFocus(buttons_.next);
}

void FinishPage::Load() {
  Window().MakeTopmost();
  const InstallerState& state = wizard_.State();
  Window().SetTitle(WindowTitle(state.titleStem));
  doneLine_.SetText(ProductAndVersion(state.product) + "安装已完成。");
  thanksLine_.SetText("感谢您选择" + ProductAndVersion(state.product) + "。");
  StartPoll();
}

void FinishPage::Finish() {
  if (learnMore_.IsChecked()) platform::OpenWebAddress(wizard_.State().product.companyWebAddress);
  platform::EndProgram();
}

}  // namespace qlx::installer

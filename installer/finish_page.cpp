#include "installer/finish_page.h"

#include "installer/wizard.h"

namespace qlx::installer {

using platform::TwipsRect;

FinishPage::FinishPage(Wizard& wizard)
    : WizardPage("Form6", kPageSize),
      wizard_(wizard),
      buttons_(AddSidePageFrame(Window(), wizard.State().product.companyWebAddress, kFinishCaption)),
      doneLine_(Window().AddLabel("Label2", TwipsRect{kSideContentLeft, 1080, kSideContentWidth, 480})),
      thanksLine_(Window().AddLabel("Label3", TwipsRect{kSideContentLeft, 1740, kSideContentWidth, 480})),
      learnMore_(Window().AddCheckBox("Check1", TwipsRect{kSideContentLeft, 3900, 2400, 255}, "了解更多软件")) {
  AddSideTitle(Window(), "Label1", "安装成功");
  Window().AddLabel("Label4", TwipsRect{kSideContentLeft, 2400, kSideContentWidth, 480},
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

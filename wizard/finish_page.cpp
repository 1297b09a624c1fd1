/*
 * Lays out the finish page with its design texts, then puts in the product's name and version when
 * a derived class calls ShowProduct. The Next button runs the derived class's Finish, which can
 * call OpenWebPageIfTicked on its way out.
 */
#include "wizard/finish_page.h"

namespace qlx::wizard {

using platform::TwipsRect;

FinishPage::FinishPage(const FinishPageTexts& texts, const ProgramTexts& programTexts,
                       const std::string& companyWebAddress)
    : WizardPage(texts.formName, kPageSize, programTexts),
      texts_(texts),
      companyWebAddress_(companyWebAddress),
      buttons_(AddSidePageFrame(Window(), companyWebAddress, kFinishCaption)),
      doneLine_(Window().AddLabel(texts.doneLabel, TwipsRect{kSideContentLeft, 1080, kSideContentWidth, 480},
                                  texts.doneDesign)),
      thanksLine_(Window().AddLabel(texts.thanksLabel, TwipsRect{kSideContentLeft, 1740, kSideContentWidth, 480},
                                    texts.thanksDesign)),
      learnMore_(Window().AddCheckBox("Check1", TwipsRect{kSideContentLeft, 3900, 2400, 255}, "了解更多软件")) {
  AddSideTitle(Window(), "Label1", texts.title);
  Window().AddLabel("Label4", TwipsRect{kSideContentLeft, 2400, kSideContentWidth, 480}, texts.hint);
  learnMore_.SetChecked(true);
  buttons_.back.SetEnabled(false);
  buttons_.cancel.SetEnabled(false);
  // Finish is pure virtual, so it must wait for a click; called from this constructor, it would
  // run before the derived part exists.
  buttons_.next.OnClick([this] { Finish(); });
  SetChords({{'F', &buttons_.next}});
  SetFirstFocus(buttons_.next);
}

void FinishPage::ShowProduct(const std::string& windowTitle, const ProductInfo& product) {
  Window().MakeTopmost();
  Window().SetTitle(windowTitle);
  // texts_ is a reference read long after construction, so the texts given to the constructor must
  // outlive the page.
  doneLine_.SetText(ProductAndVersion(product) + texts_.doneSuffix);
  thanksLine_.SetText("感谢您选择" + ProductAndVersion(product) + "。");
}

void FinishPage::MarkDisabledButtonsAlwaysDisabled() {
  MakeAlwaysDisabled(buttons_.back);
  MakeAlwaysDisabled(buttons_.cancel);
}

void FinishPage::OpenWebPageIfTicked() {
  if (learnMore_.IsChecked()) platform::OpenWebAddress(companyWebAddress_);
}

}  // namespace qlx::wizard

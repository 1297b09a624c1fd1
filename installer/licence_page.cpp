/*
 * Shows the licence and ties the Next button to the two options. The constructor builds the
 * controls and sets the declined state; Load adds the title and the agreement, which names the
 * product.
 */
#include "installer/licence_page.h"

#include "engine/plan.h"
#include "installer/licence_text.h"

namespace qlx::installer {

using platform::TwipsRect;

LicencePage::LicencePage(InstallSession& session, wizard::PageMoves& moves)
    : wizard::WizardPage("Form2", wizard::kPageSize, wizard::kInstallerTexts),
      session_(session),
      moves_(moves),
      buttons_(wizard::AddMiddlePageFrame(Window(), engine::HeadingText("许可协议", 59),
                                  "   请仔细阅读以下许可协议。", session.State().product.companyWebAddress)),
      agreement_(Window().AddTextBox("Text1", TwipsRect{240, 1005, 6945, 2640},
                                     platform::TextBoxStyle::MultiLineReadOnly)),
      accept_(Window().AddOptionButton("Option1", TwipsRect{360, 3735, 4500, 255}, "我同意该许可协议的条款")),
      decline_(Window().AddOptionButton("Option2", TwipsRect{360, 4035, 4500, 255}, "我不同意该许可协议的条款")) {
  // The handlers are not connected yet, so the matching button state is set by hand on the next
  // line.
  decline_.SetSelected(true);
  buttons_.next.SetEnabled(false);
  // Serves both options because it reads accept_ instead of asking which one was chosen, so
  // changing back to declining disables Next again.
  const auto followAgreement = [this] { buttons_.next.SetEnabled(accept_.IsSelected()); };
  accept_.OnSelected(followAgreement);
  decline_.OnSelected(followAgreement);
  WireButtons(buttons_, [this] { moves_.Go(*this, wizard::Move::Back); },
              [this] { moves_.Go(*this, wizard::Move::Next); });
  SetFirstFocus(decline_);
}

void LicencePage::Load() {
  Window().MakeTopmost();
  Window().SetTitle(WindowTitle(session_.State().titleStem));
  StartPoll();
  agreement_.SetText(LicenceText(ProductAndVersion(session_.State().product)));
}

}  // namespace qlx::installer

#include "wizard/run_page.h"

#include "wizard/wizard_frame.h"

namespace qlx::wizard {

RunPage::RunPage(const RunPageTexts& texts, const ProgramTexts& programTexts, const std::string& companyWebAddress,
                 PageMoves& moves)
    : WizardPage(texts.formName, kPageSize, programTexts),
      moves_(moves),
      view_(Window(), texts.heading, texts.status, companyWebAddress) {}

void RunPage::Load() {
  view_.SetProgress(5);
  Window().MakeTopmost();
  Window().SetTitle(Title());
  view_.ColourBar();
}

void RunPage::Activate() {
  if (ran_) return;
  ran_ = true;
  Ran(RunPlanOnPage(Plan(), view_, Texts(), ProductAndVersion(), Log()));
  moves_.Go(*this, Move::Next);
}

}  // namespace qlx::wizard

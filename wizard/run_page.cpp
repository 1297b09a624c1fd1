#include "wizard/run_page.h"

#include "wizard/wizard_frame.h"

namespace qlx::wizard {

RunPage::RunPage(RunPageSetup setup, PageMoves& moves)
    : WizardPage(setup.formName, kPageSize, *setup.texts),
      setup_(std::move(setup)),
      moves_(moves),
      view_(Window(), setup_.heading, setup_.status, setup_.program->product.companyWebAddress) {}

void RunPage::Load() {
  view_.SetProgress(5);
  Window().MakeTopmost();
  Window().SetTitle(WindowTitle(setup_.program->titleStem, Texts()));
  view_.ColourBar();
}

void RunPage::Activate() {
  if (ran_) return;
  // Set before the run, so an activation arriving while the plan runs cannot start it again.
  ran_ = true;
  setup_.ran(RunPlanOnPage(setup_.plan(), view_, Texts(), ProductAndVersion(setup_.program->product), setup_.log()));
  moves_.Go(*this, Move::Next);
}

}  // namespace qlx::wizard

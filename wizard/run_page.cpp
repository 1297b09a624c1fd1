#include "wizard/run_page.h"

#include "wizard/wizard_frame.h"

namespace qlx::wizard {

RunPage::RunPage(RunPageSpec spec, PageMoves& moves)
    : WizardPage(spec.formName, kPageSize, *spec.texts),
      spec_(std::move(spec)),
      moves_(moves),
      view_(Window(), spec_.heading, spec_.status, spec_.program->product.companyWebAddress) {}

void RunPage::Load() {
  view_.SetProgress(5);
  Window().MakeTopmost();
  Window().SetTitle(spec_.program->titleStem + Texts().titleSuffix);
  view_.ColourBar();
}

void RunPage::Activate() {
  if (ran_) return;
  ran_ = true;
  spec_.ran(RunPlanOnPage(spec_.plan(), view_, Texts(), ProductAndVersion(spec_.program->product), spec_.log()));
  moves_.Go(*this, Move::Next);
}

}  // namespace qlx::wizard

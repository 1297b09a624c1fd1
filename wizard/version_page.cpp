#include "wizard/version_page.h"

namespace qlx::wizard {

VersionPage::VersionPage(VersionPageSpec spec, PageMoves& moves)
    : WizardPage(spec.formName, kPageSize, *spec.texts),
      spec_(std::move(spec)),
      moves_(moves),
      buttons_(AddMiddlePageFrame(Window(), spec_.heading, spec_.prompt, spec_.companyWebAddress)),
      list_(Window().AddCheckList("List1", platform::TwipsRect{240, 1005, 6945, 3240})) {
  if (!spec_.titleBeforeLoad.empty()) Window().SetTitle(spec_.titleBeforeLoad);
  if (spec_.backLeadsBack) {
    WireButtons(buttons_, [this] { moves_.Go(*this, Move::Back); }, [this] { Next(); });
    SetFirstFocus(buttons_.next);
  } else {
    MakeAlwaysDisabled(buttons_.back);
    WireButtons(buttons_, nullptr, [this] { Next(); });
  }
}

void VersionPage::Load() {
  Window().MakeTopmost();
  const std::string title = spec_.title();
  if (!title.empty()) Window().SetTitle(title);
  list_.Fill(spec_.versions());
}

void VersionPage::Next() {
  StopPoll();
  if (const std::optional<Move> move = spec_.choose(list_.TickedSections())) {
    moves_.Go(*this, *move);
  } else {
    StartPoll();
  }
}

}  // namespace qlx::wizard

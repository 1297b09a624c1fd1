/*
 * Lists the detected versions and passes the ticked sections to setup_.choose, whose answer either
 * moves the wizard or keeps the user here. Title and versions are fetched at the load, so they may
 * be settled after construction.
 */
#include "wizard/version_page.h"

namespace qlx::wizard {

// The base reads setup before setup_ takes it over by move; members initialised after that must
// read setup_.
VersionPage::VersionPage(VersionPageSetup setup, PageMoves& moves)
    : WizardPage(setup.formName, kPageSize, *setup.texts),
      setup_(std::move(setup)),
      moves_(moves),
      buttons_(AddMiddlePageFrame(Window(), setup_.heading, setup_.prompt, setup_.companyWebAddress)),
      list_(Window().AddCheckList("List1", platform::TwipsRect{240, 1005, 6945, 3240})) {
  if (!setup_.titleBeforeLoad.empty()) Window().SetTitle(setup_.titleBeforeLoad);
  if (setup_.backLeadsBack) {
    WireButtons(buttons_, [this] { moves_.Go(*this, Move::Back); }, [this] { Next(); });
    SetFirstFocus(buttons_.next);
  } else {
    MakeAlwaysDisabled(buttons_.back);
    WireButtons(buttons_, nullptr, [this] { Next(); });
  }
}

void VersionPage::Load() {
  Window().MakeTopmost();
  const std::string title = setup_.title();
  if (!title.empty()) Window().SetTitle(title);
  list_.Fill(setup_.versions());
}

void VersionPage::Next() {
  // Keeps chords from pressing Next again while choose is at work.
  StopPoll();
  if (const std::optional<Move> move = setup_.choose(list_.TickedSections())) {
    moves_.Go(*this, *move);
  } else {
    StartPoll();
  }
}

}  // namespace qlx::wizard

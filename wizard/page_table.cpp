/*
 * Holds the pages and moves of one program and answers a move with the first entry that fits the
 * asking page. Define must come first, since the page numbers are checked with at(), which throws
 * for one outside the table.
 */
#include "wizard/page_table.h"

namespace qlx::wizard {

void PageTable::Define(std::vector<Factory> factories, std::vector<PageMove> moves) {
  factories_ = std::move(factories);
  moves_ = std::move(moves);
  pages_.resize(factories_.size());
}

WizardPage& PageTable::Page(int number) {
  std::unique_ptr<WizardPage>& page = pages_.at(static_cast<size_t>(number));
  if (!page) page = factories_.at(static_cast<size_t>(number))();
  return *page;
}

void PageTable::Go(WizardPage& from, Move move) {
  for (const PageMove& entry : moves_) {
    const std::unique_ptr<WizardPage>& page = pages_.at(static_cast<size_t>(entry.from));
    // A page not created yet is null and cannot match, so the search itself creates no page.
    if (page.get() == &from && entry.move == move) {
      MoveBetween(from, Page(entry.to));
      return;
    }
  }
}

}  // namespace qlx::wizard

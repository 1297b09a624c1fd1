#pragma once
// The pages of one program and the moves between them, as a table. A page asks for a
// move when it is done; the table says which page follows, so pages never know each
// other. Each page is created at its first use and kept for the run.
#include <functional>
#include <memory>
#include <vector>

#include "wizard/wizard_page.h"

namespace qlx::wizard {

// Skip: Next with nothing chosen, which leads past the work to the finish page.
enum class Move { Back, Next, Skip };

class PageMoves {
 public:
  virtual void Go(WizardPage& from, Move move) = 0;

 protected:
  ~PageMoves() = default;
};

// Pages are numbered by the program (an enum of its own).
struct PageMove {
  int from;
  Move move;
  int to;
};

class PageTable : public PageMoves {
 public:
  using Factory = std::function<std::unique_ptr<WizardPage>()>;

  PageTable() = default;
  PageTable(const PageTable&) = delete;
  PageTable& operator=(const PageTable&) = delete;

  // factories[n] creates page n.
  void Define(std::vector<Factory> factories, std::vector<PageMove> moves);
  WizardPage& Page(int number);
  // Leaves from for the page the table names: from's poll stops and it hides; the next
  // page is loaded if it has not been, gets its poll started and is shown. A move the
  // table lacks does nothing.
  void Go(WizardPage& from, Move move) override;

 private:
  std::vector<Factory> factories_;
  std::vector<PageMove> moves_;
  std::vector<std::unique_ptr<WizardPage>> pages_;
};

// The factory of a page built from the program's session and the table's moves.
template <class P, class Session>
PageTable::Factory PageOf(Session& session, PageMoves& moves) {
  return [&session, &moves] { return std::make_unique<P>(session, moves); };
}

}  // namespace qlx::wizard

#pragma once
// Form8: the last page. Finish ends the program, opening the company's web page first
// while "了解更多软件" is ticked; after a full removal it also takes away the uninstall
// entry, the configuration file and the program itself.
#include "wizard/finish_page.h"

#include "uninstaller/uninstaller_state.h"
#include "wizard/page_table.h"

namespace qlx::uninstaller {

class FinishPage : public wizard::FinishPage {
 public:
  // Takes the page table's moves as every page does; Finish leads nowhere but out.
  FinishPage(UninstallSession& session, wizard::PageMoves& moves);

 private:
  void Load() override;
  void Finish() override;

  UninstallSession& session_;
};

}  // namespace qlx::uninstaller

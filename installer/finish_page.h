#pragma once
// Form6: the installation's last page; Finish ends the program.
#include "wizard/finish_page.h"

#include "installer/installer_state.h"
#include "wizard/page_table.h"

namespace qlx::installer {

class FinishPage : public wizard::FinishPage {
 public:
  // Takes the page table's moves as every page does; Finish leads nowhere but out.
  FinishPage(InstallSession& session, wizard::PageMoves& moves);

 private:
  void Load() override;
  void Finish() override;

  InstallSession& session_;
};

}  // namespace qlx::installer

#pragma once
// Form5: the page the installation runs on. It cannot be cancelled or closed, and
// hands over to the finish page when the work is done.
#include "plans/install_plan.h"
#include "wizard/progress_view.h"
#include "wizard/wizard_page.h"

#include "installer/installer_state.h"
#include "wizard/page_table.h"

namespace qlx::installer {


class ProgressPage : public wizard::WizardPage {
 public:
  ProgressPage(InstallSession& session, wizard::PageMoves& moves);

 private:
  void Load() override;
  void Activate() override;

  InstallSession& session_;
  wizard::PageMoves& moves_;
  wizard::ProgressView view_;
  bool ran_ = false;
};

}  // namespace qlx::installer

#pragma once
// Form9: the page the removal runs on. It cannot be cancelled or closed, and hands over
// to the finish page when the work is done.
#include "wizard/progress_view.h"
#include "wizard/wizard_page.h"

#include "uninstaller/uninstall_context.h"
#include "wizard/page_table.h"

namespace qlx::uninstaller {


class ProgressPage : public wizard::WizardPage {
 public:
  ProgressPage(UninstallSession& session, wizard::PageMoves& moves);

 private:
  void Load() override;
  void Activate() override;

  UninstallSession& session_;
  wizard::PageMoves& moves_;
  wizard::ProgressView view_;
  bool ran_ = false;
};

}  // namespace qlx::uninstaller

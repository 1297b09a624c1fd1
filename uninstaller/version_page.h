#pragma once
// Form7: the AutoCAD versions to remove the product from, as detection listed them;
// Next pushes the ticks into the session.
#include "wizard/version_list.h"
#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

#include "uninstaller/uninstall_context.h"
#include "wizard/page_table.h"

namespace qlx::uninstaller {


class VersionPage : public wizard::WizardPage {
 public:
  VersionPage(UninstallSession& session, wizard::PageMoves& moves);

 private:
  void Load() override;
  void Activate() override { StartPoll(); }
  void Next();

  UninstallSession& session_;
  wizard::PageMoves& moves_;
  wizard::ButtonRow buttons_;
  wizard::VersionList list_;
};

}  // namespace qlx::uninstaller

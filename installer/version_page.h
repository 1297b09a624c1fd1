#pragma once
// Form4: the AutoCAD versions to install for. Created first and loaded hidden at
// start-up, because its load reads the configuration and fills the version list.
#include "wizard/wizard_frame.h"
#include "wizard/version_list.h"
#include "wizard/wizard_page.h"

#include "installer/installer_state.h"
#include "wizard/page_table.h"

namespace qlx::installer {


class VersionPage : public wizard::WizardPage {
 public:
  VersionPage(InstallSession& session, wizard::PageMoves& moves);

 private:
  void Load() override;
  void Activate() override { StartPoll(); }
  void Next();

  InstallSession& session_;
  wizard::PageMoves& moves_;
  wizard::ButtonRow buttons_;
  wizard::VersionList list_;
};

}  // namespace qlx::installer

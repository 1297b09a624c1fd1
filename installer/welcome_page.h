#pragma once
// Form1, the first page the user sees. Its load finishes start-up: the button control
// file, the pre-install checks and the window titles.
#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

#include "installer/installer_state.h"
#include "wizard/page_table.h"

namespace qlx::installer {


class WelcomePage : public wizard::WizardPage {
 public:
  WelcomePage(InstallSession& session, wizard::PageMoves& moves);

 private:
  void Load() override;
  void SetTitles();

  InstallSession& session_;
  wizard::PageMoves& moves_;
  wizard::ButtonRow buttons_;
  platform::Label& welcomeLine_;
};

}  // namespace qlx::installer

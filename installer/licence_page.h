#pragma once
// Form2: the licence agreement; Next is enabled only while the agreement is accepted.
#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

#include "installer/installer_state.h"
#include "wizard/page_table.h"

namespace qlx::installer {


class LicencePage : public wizard::WizardPage {
 public:
  LicencePage(InstallSession& session, wizard::PageMoves& moves);

 private:
  void Load() override;

  InstallSession& session_;
  wizard::PageMoves& moves_;
  wizard::ButtonRow buttons_;
  platform::TextBox& agreement_;
  platform::OptionButton& accept_;
  platform::OptionButton& decline_;
};

}  // namespace qlx::installer

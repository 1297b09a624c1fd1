#pragma once
// Form2: the licence agreement; Next is enabled only while the agreement is accepted.
#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

namespace qlx::installer {

class Wizard;

class LicencePage : public wizard::WizardPage {
 public:
  explicit LicencePage(Wizard& wizard);

 private:
  void Load() override;

  Wizard& wizard_;
  wizard::ButtonRow buttons_;
  platform::TextBox& agreement_;
  platform::OptionButton& accept_;
  platform::OptionButton& decline_;
};

}  // namespace qlx::installer

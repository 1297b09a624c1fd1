#pragma once
// Form2: the licence agreement; Next is enabled only while the agreement is accepted.
#include "installer/wizard_frame.h"
#include "installer/wizard_page.h"

namespace qlx::installer {

class Wizard;

class LicencePage : public WizardPage {
 public:
  explicit LicencePage(Wizard& wizard);

 private:
  void Load() override;

  Wizard& wizard_;
  ButtonRow buttons_;
  platform::TextBox& agreement_;
  platform::OptionButton& accept_;
  platform::OptionButton& decline_;
};

}  // namespace qlx::installer

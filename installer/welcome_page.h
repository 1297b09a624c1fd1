#pragma once
// Form1, the first page the user sees. Its load finishes start-up: the button control
// file, the pre-install checks and the window titles.
#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

namespace qlx::installer {

class Wizard;

class WelcomePage : public wizard::WizardPage {
 public:
  explicit WelcomePage(Wizard& wizard);

 private:
  void Load() override;
  void SetTitles();

  Wizard& wizard_;
  wizard::ButtonRow buttons_;
  platform::Label& welcomeLine_;
};

}  // namespace qlx::installer

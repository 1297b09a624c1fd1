#pragma once
// Form1, the first page the user sees. Its load finishes start-up: the button control
// file, the pre-install checks and the window titles.
#include "installer/wizard_frame.h"
#include "installer/wizard_page.h"

namespace qlx::installer {

class Wizard;

class WelcomePage : public WizardPage {
 public:
  explicit WelcomePage(Wizard& wizard);

 private:
  void Load() override;
  void SetTitles();

  Wizard& wizard_;
  ButtonRow buttons_;
  platform::Label& welcomeLine_;
};

}  // namespace qlx::installer

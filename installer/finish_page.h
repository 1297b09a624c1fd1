#pragma once
// Form6: the last page; Finish ends the program, opening the company's web page first
// while "了解更多软件" is ticked.
#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

namespace qlx::installer {

class Wizard;

class FinishPage : public wizard::WizardPage {
 public:
  explicit FinishPage(Wizard& wizard);

 private:
  void Load() override;
  void Activate() override { StartPoll(); }
  void Finish();

  Wizard& wizard_;
  wizard::ButtonRow buttons_;
  platform::Label& doneLine_;
  platform::Label& thanksLine_;
  platform::CheckBox& learnMore_;
};

}  // namespace qlx::installer

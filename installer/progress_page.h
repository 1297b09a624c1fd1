#pragma once
// Form5: the page the installation runs on. It cannot be cancelled or closed, and
// hands over to the finish page when the work is done.
#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

namespace qlx::installer {

class Wizard;

class ProgressPage : public wizard::WizardPage {
 public:
  explicit ProgressPage(Wizard& wizard);

 private:
  void Load() override;
  void Activate() override;

  Wizard& wizard_;
  platform::Label& heading_;
  platform::Label& status_;
  platform::ProgressBar& bar_;
  bool ran_ = false;
};

}  // namespace qlx::installer

#pragma once
// Form5: the page the installation runs on. It cannot be cancelled or closed, and
// hands over to the finish page when the work is done.
#include "plans/install_plan.h"
#include "wizard/progress_view.h"
#include "wizard/wizard_page.h"

namespace qlx::installer {

class Wizard;

class ProgressPage : public wizard::WizardPage {
 public:
  explicit ProgressPage(Wizard& wizard);

  // What the installation will do, from the choices made on the earlier pages.
  InstallRequest Request() const;

 private:
  void Load() override;
  void Activate() override;

  Wizard& wizard_;
  wizard::ProgressView view_;
  bool ran_ = false;
};

}  // namespace qlx::installer

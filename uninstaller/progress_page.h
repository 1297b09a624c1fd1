#pragma once
// Form9: the page the removal runs on. It cannot be cancelled or closed, and hands over
// to the finish page when the work is done.
#include "plans/uninstall_plan.h"
#include "wizard/progress_view.h"
#include "wizard/wizard_page.h"

namespace qlx::uninstaller {

class Uninstaller;

class ProgressPage : public wizard::WizardPage {
 public:
  explicit ProgressPage(Uninstaller& uninstaller);

  // What the removal will do, from the version list.
  UninstallRequest Request() const;

 private:
  void Load() override;
  void Activate() override;

  Uninstaller& uninstaller_;
  wizard::ProgressView view_;
  bool ran_ = false;
};

}  // namespace qlx::uninstaller

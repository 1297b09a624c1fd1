#pragma once
// Form8: the last page. Finish ends the program, opening the company's web page first
// while "了解更多软件" is ticked; after a full removal it also takes away the uninstall
// entry, the configuration file and the program itself.
#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

namespace qlx::uninstaller {

class Uninstaller;

class FinishPage : public wizard::WizardPage {
 public:
  explicit FinishPage(Uninstaller& uninstaller);

 private:
  void Load() override;
  void Activate() override { StartPoll(); }
  void Finish();
  void RemoveRecordsAndProgram();

  Uninstaller& uninstaller_;
  wizard::ButtonRow buttons_;
  platform::Label& doneLine_;
  platform::Label& thanksLine_;
  platform::CheckBox& learnMore_;
};

}  // namespace qlx::uninstaller

#pragma once
// Form4: the AutoCAD versions to install for. Created first and loaded hidden at
// start-up, because its load reads the configuration and fills the version list.
#include <vector>

#include "wizard/wizard_frame.h"
#include "wizard/version_list.h"
#include "wizard/wizard_page.h"

namespace qlx::installer {

class Wizard;

class VersionPage : public wizard::WizardPage {
 public:
  explicit VersionPage(Wizard& wizard);

  // Platform sections of the ticked items, in list order.
  std::vector<int> TickedSections() const;

 private:
  void Load() override;
  void Activate() override { StartPoll(); }
  void FillList();
  void Next();

  Wizard& wizard_;
  wizard::ButtonRow buttons_;
  wizard::VersionList list_;
};

}  // namespace qlx::installer

#pragma once
// Form4: the AutoCAD versions to install for. Created first and loaded hidden at
// start-up, because its load reads the configuration and fills the version list.
#include <vector>

#include "installer/version_list.h"
#include "installer/wizard_frame.h"
#include "installer/wizard_page.h"

namespace qlx::installer {

class Wizard;

class VersionPage : public WizardPage {
 public:
  explicit VersionPage(Wizard& wizard);

  // Platform sections of the ticked items, in list order.
  std::vector<int> TickedSections() const;

 private:
  void Load() override;
  void Activate() override { StartPoll(); }
  void FillList();
  void KeepUnselectableItemUnticked(int index);
  void Next();

  Wizard& wizard_;
  ButtonRow buttons_;
  platform::CheckList& list_;
  VersionList versions_;
};

}  // namespace qlx::installer

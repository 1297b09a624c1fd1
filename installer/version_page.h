#pragma once
// Form4: the AutoCAD versions to install for. Created first and loaded hidden at
// start-up, because its load reads the configuration and fills the version list.
#include <vector>

#include "wizard/wizard_frame.h"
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
  void KeepStatusItemUnticked(int index);
  void Next();

  Wizard& wizard_;
  wizard::ButtonRow buttons_;
  platform::CheckList& list_;
  std::vector<int> sections_;  // platform section of each list item
};

// An item whose text ends in ")" carries a status suffix and can never be ticked.
bool IsTickable(const std::string& itemText);

}  // namespace qlx::installer

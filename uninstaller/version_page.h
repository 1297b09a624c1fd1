#pragma once
// Form7: the AutoCAD versions to remove the product from. It is the start-up page: its
// load runs the start-up checks and fills the list before anything is shown.
#include <vector>

#include "plans/uninstall_plan.h"
#include "wizard/version_list.h"
#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

namespace qlx::uninstaller {

class Uninstaller;

class VersionPage : public wizard::WizardPage {
 public:
  explicit VersionPage(Uninstaller& uninstaller);

  // After the load: something is ticked, so the page is shown rather than the finish page.
  bool HasChoice() const { return hasChoice_; }

  // Every listed version with its state, in list order.
  std::vector<ListedVersion> Listed() const;

 private:
  void Load() override;
  void Activate() override { StartPoll(); }
  bool AnyTicked() const;
  void Next();

  Uninstaller& uninstaller_;
  wizard::ButtonRow buttons_;
  wizard::VersionList list_;
  bool hasChoice_ = false;
};

}  // namespace qlx::uninstaller

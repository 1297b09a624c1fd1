#pragma once
// The uninstaller's wizard: the run's context and configuration, its three pages (each
// created at its first use and kept for the run) and the moves between them.
#include <memory>

#include "foundation/ini_file.h"
#include "uninstaller/uninstall_context.h"
#include "wizard/startup_checks.h"

namespace qlx::wizard {
class WizardPage;
}

namespace qlx::uninstaller {

class VersionPage;
class ProgressPage;
class FinishPage;

class Uninstaller {
 public:
  Uninstaller();
  ~Uninstaller();
  Uninstaller(const Uninstaller&) = delete;
  Uninstaller& operator=(const Uninstaller&) = delete;

  // Start-up: the version page's load runs the checks and reads the configuration,
  // then shows either that page or, with nothing to choose, the finish page. It may
  // end the program.
  void Start();

  UninstallContext& Context() { return context_; }
  IniFile& Ini() { return ini_; }

  VersionPage& Versions();  // Form7
  ProgressPage& Progress();  // Form9
  FinishPage& Finish();      // Form8

  // Leaves `from` for `to`: from's poll stops and it hides; `to` is loaded if it has
  // not been, gets its poll started and is shown.
  void MoveTo(wizard::WizardPage& from, wizard::WizardPage& to);

  // Takes this program's single-instance marker for the rest of the run; true when
  // another copy holds it already.
  bool AnotherCopyRunning() { return oneCopy_.AnotherCopyRunning(); }

 private:
  template <class Page>
  Page& Lazy(std::unique_ptr<Page>& page);

  // Declared before the pages, so the pages that refer to them go first.
  UninstallContext context_;
  IniFile ini_;
  wizard::OneCopyAtATime oneCopy_;
  std::unique_ptr<VersionPage> versions_;
  std::unique_ptr<ProgressPage> progress_;
  std::unique_ptr<FinishPage> finish_;
};

}  // namespace qlx::uninstaller

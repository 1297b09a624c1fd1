#pragma once
// The uninstaller: its session and its three pages, as a table of moves. Start runs
// start-up on the session, then shows the version page or, with nothing to choose,
// the finish page.
#include "plans/startup_checks.h"
#include "plans/uninstall_session.h"
#include "wizard/session_wizard.h"

namespace qlx::uninstaller {

class Uninstaller : public wizard::SessionWizard<UninstallSession> {
 public:
  Uninstaller();
  // Start-up may end the program.
  void Start();

 private:
  OneCopyAtATime oneCopy_;
};

}  // namespace qlx::uninstaller

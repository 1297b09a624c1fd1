#pragma once
// The installer: its session and its seven pages, as a table of moves. Start runs
// start-up on the session, then shows the welcome page.
#include "plans/install_session.h"
#include "wizard/session_wizard.h"

namespace qlx::installer {

class Wizard : public wizard::SessionWizard<InstallSession> {
 public:
  Wizard();
  // Start-up may end the program; otherwise the welcome page is shown.
  void Start();
};

}  // namespace qlx::installer

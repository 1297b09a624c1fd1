#pragma once
// The installer: its session and its seven pages, as a table of moves. Start runs
// start-up on the session, then shows the welcome page.
#include "plans/install_session.h"
#include "wizard/page_table.h"

namespace qlx::installer {

class Wizard {
 public:
  Wizard();
  Wizard(const Wizard&) = delete;
  Wizard& operator=(const Wizard&) = delete;

  // Start-up may end the program; otherwise the welcome page is shown.
  void Start();

  InstallSession& Session() { return session_; }

 private:
  // Declared before the pages, which refer to it.
  InstallSession session_;
  wizard::PageTable pages_;
};

}  // namespace qlx::installer

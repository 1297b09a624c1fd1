#pragma once
// The uninstaller: its session and its three pages, as a table of moves. Start runs
// start-up on the session, then shows the version page or, with nothing to choose,
// the finish page.
#include "plans/uninstall_session.h"
#include "wizard/page_table.h"
#include "wizard/startup_checks.h"

namespace qlx::uninstaller {

class Uninstaller {
 public:
  Uninstaller();
  Uninstaller(const Uninstaller&) = delete;
  Uninstaller& operator=(const Uninstaller&) = delete;

  // Start-up may end the program.
  void Start();

  UninstallSession& Session() { return session_; }

 private:
  // Declared before the pages, which refer to it.
  UninstallSession session_;
  wizard::OneCopyAtATime oneCopy_;
  wizard::PageTable pages_;
};

}  // namespace qlx::uninstaller

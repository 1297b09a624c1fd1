#pragma once
// What each program's wizard is: its session and its pages as a table of moves, each
// page created at its first use. The program's own Start runs start-up on the session
// and shows the first page.
#include "wizard/page_table.h"

namespace qlx::wizard {

template <class ProgramSession>
class SessionWizard {
 public:
  SessionWizard(const SessionWizard&) = delete;
  SessionWizard& operator=(const SessionWizard&) = delete;

  ProgramSession& Session() { return session_; }

 protected:
  SessionWizard() = default;
  ~SessionWizard() = default;

  // Declared before the pages, which refer to it.
  ProgramSession session_;
  PageTable pages_;
};

}  // namespace qlx::wizard

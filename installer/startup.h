#pragma once
// The installer's start-up, up to the welcome page: the configuration and the product
// identity, detection, the machine facts, the hidden pages, the button control and the
// pre-install checks, in that order. Its messages and questions go to an asker; a
// refusal ends it.
#include <functional>

#include "plans/asker.h"
#include "plans/install_session.h"

namespace qlx::installer {

// The wizard's start-up, every phase in order. createPages runs once the configuration
// and detection are read and before the button control and the checks: the hidden
// pages are built while the list of running processes is still being read, and the
// checks, which wait for that list, come last.
Ending RunStartup(InstallSession& session, Asker& asker, const std::function<void()>& createPages);

// The configuration (refused when it is missing), detection and the machine facts.
Ending ReadConfigurationAndMachine(InstallSession& session, Asker& asker);

// The button control's plan, run into the session's log; a control that is not
// registered gets its notice through the asker, and start-up goes on.
void PutButtonControlInPlace(InstallSession& session, Asker& asker);

}  // namespace qlx::installer

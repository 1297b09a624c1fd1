#pragma once
// The installer's start-up, before any page: the configuration and the product
// identity, detection, the machine facts, the button control and the pre-install
// checks, in that order. Its messages and questions go to an asker; a refusal ends it.
#include <string>

#include "plans/install_session.h"
#include "wizard/asker.h"

namespace qlx::installer {

// The wizard's start-up, every phase in order.
wizard::Ending RunStartup(InstallSession& session, wizard::Asker& asker);

// The configuration (refused when it is missing), detection and the machine facts.
wizard::Ending ReadConfigurationAndMachine(InstallSession& session, wizard::Asker& asker);

inline constexpr const char* kButtonControlFile = "xpbutton.ocx";

// Copies the button control file into the system folder unless it is there, then
// registers it there; a failed registration is told, not fatal.
void PutButtonControlInPlace(const InstallerState& state, wizard::Asker& asker);

}  // namespace qlx::installer

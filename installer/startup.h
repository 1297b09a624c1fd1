#pragma once
// The installer's start-up, before any page: the configuration and the product
// identity, detection, the machine facts, the button control and the pre-install
// checks, in that order. It may ask the user and may end the program.
#include <string>

#include "plans/install_session.h"

namespace qlx::installer {

void RunStartup(InstallSession& session);

inline constexpr const char* kButtonControlFile = "xpbutton.ocx";

// Copies the button control file into the system folder unless it is there, then
// registers it there, at every start; a failed registration is told, not fatal.
void PutButtonControlInPlace(const InstallerState& state);

}  // namespace qlx::installer

#pragma once
// The installer's start-up, before any page: the configuration and the product
// identity, detection, the machine facts, the button control and the pre-install
// checks, in that order. It may ask the user and may end the program.
#include "plans/install_session.h"

namespace qlx::installer {

void RunStartup(InstallSession& session);

}  // namespace qlx::installer

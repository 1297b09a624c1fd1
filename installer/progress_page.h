#pragma once
// Form5: the page the installation runs on.
#include <memory>

#include "plans/install_session.h"
#include "wizard/page_table.h"

namespace qlx::installer {

std::unique_ptr<wizard::WizardPage> MakeProgressPage(InstallSession& session, wizard::PageMoves& moves);

}  // namespace qlx::installer

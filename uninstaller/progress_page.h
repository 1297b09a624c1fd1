#pragma once
// Form9: the page the removal runs on.
#include <memory>

#include "plans/uninstall_session.h"
#include "wizard/page_table.h"

namespace qlx::uninstaller {

std::unique_ptr<wizard::WizardPage> MakeProgressPage(UninstallSession& session, wizard::PageMoves& moves);

}  // namespace qlx::uninstaller

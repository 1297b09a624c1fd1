#pragma once
// Form7: the AutoCAD versions to remove the product from, as detection listed them;
// Next pushes the ticks into the session.
#include <memory>

#include "plans/uninstall_session.h"
#include "wizard/page_table.h"

namespace qlx::uninstaller {

std::unique_ptr<wizard::WizardPage> MakeVersionPage(UninstallSession& session, wizard::PageMoves& moves);

}  // namespace qlx::uninstaller

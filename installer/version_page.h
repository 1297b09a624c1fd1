#pragma once
// Form4: the AutoCAD versions to install for. Created first and loaded hidden at
// start-up, so that its list is filled and its window comes before the others.
#include <memory>

#include "plans/install_session.h"
#include "wizard/page_table.h"

namespace qlx::installer {

std::unique_ptr<wizard::WizardPage> MakeVersionPage(InstallSession& session, wizard::PageMoves& moves);

}  // namespace qlx::installer

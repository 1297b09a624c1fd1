#include "plans/finish_plan.h"

#include "config/product_key.h"

namespace qlx::uninstaller {

namespace {

engine::Action RemoveOrKeepOwnProgram(const UninstallSession& session) {
  const UninstallerState& state = session.State();
  if (session.IsInstalledCopy()) return engine::RemoveOwnProgram{state.programFolder, state.programStem};
  return engine::KeepOwnProgram{state.programFolder + "\\" + state.programStem + ".exe", session.ConfigurationPath(),
                                UninstallerFileName(state.product)};
}

}  // namespace

engine::Plan PlanFinish(const UninstallSession& session) {
  if (!session.FullRemoval()) return {};
  const UninstallerState& state = session.State();
  engine::Plan plan{engine::ActionStep(engine::DeleteKey{platform::RegRoot::LocalMachine,
                                                         UninstallEntryPath(state.product), kRecordsView})};
  if (session.IsInstalledCopy()) plan.push_back(engine::ActionStep(engine::RemoveFile{session.ConfigurationPath()}));
  plan.push_back(engine::ActionStep(RemoveOrKeepOwnProgram(session)));
  return plan;
}

}  // namespace qlx::uninstaller

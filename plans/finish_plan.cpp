#include "plans/finish_plan.h"

#include "config/product_key.h"

namespace qlx::uninstaller {

namespace {

engine::Action RemoveOrKeepOwnProgram(const UninstallSession& session) {
  const UninstallContext& context = session.Context();
  if (session.IsInstalledCopy()) return engine::RemoveOwnProgram{context.programFolder, context.programStem};
  return engine::KeepOwnProgram{context.programFolder + "\\" + context.programStem + ".exe", session.ConfigurationPath(),
                                UninstallerFileName(context.product)};
}

}  // namespace

engine::Plan PlanFinish(const UninstallSession& session) {
  if (!session.FullRemoval()) return {};
  const UninstallContext& context = session.Context();
  engine::Plan plan{engine::ActionStep(engine::DeleteKey{platform::RegRoot::LocalMachine,
                                                         UninstallEntryPath(context.product), kRecordsView})};
  if (session.IsInstalledCopy()) plan.push_back(engine::ActionStep(engine::RemoveFile{session.ConfigurationPath()}));
  plan.push_back(engine::ActionStep(RemoveOrKeepOwnProgram(session)));
  return plan;
}

}  // namespace qlx::uninstaller

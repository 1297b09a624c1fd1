/*
 * Builds the last plan of a full removal from the session's context. The program's own removal
 * comes last, and a session whose configuration never loaded counts as a full removal too.
 */
#include "plans/finish_plan.h"

#include "config/product_key.h"

namespace qlx::uninstaller {

engine::Plan PlanFinish(const UninstallSession& session) {
  if (!session.FullRemoval()) return {};
  const UninstallContext& context = session.Context();
  return {engine::ActionStep(engine::DeleteKey{platform::RegRoot::LocalMachine, UninstallEntryPath(context.product),
                                               kRecordsView}),
          engine::ActionStep(engine::RemoveFile{session.ConfigurationPath()}),
          engine::ActionStep(engine::RemoveOwnProgram{context.programFolder, context.programStem})};
}

}  // namespace qlx::uninstaller

/*
 * Runs the start-up checks one after another, each answering with an Ending: nullopt lets the next
 * check run, an exit code ends the installer at once. Questions and refusals go through the asker,
 * and plans run without a page and write to the session's log.
 */
#include "installer/pre_install_checks.h"

#include "config/config_lists.h"
#include "foundation/process_control.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "platform/exit_code.h"
#include "platform/file_system.h"
#include "platform/ui.h"
#include "plans/startup_plan.h"
#include "wizard/progress_view.h"
#include "wizard/startup_checks.h"

namespace qlx::installer {

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;

// The last value of the question is No, so a run without a user does not go on without
// administrator rights.
wizard::Ending AdministratorOrAccepted(wizard::Asker& asker) {
  if (IsAdministrator()) return std::nullopt;
  const MessageAnswer answer = asker.Ask(
      {"您不具备当前计算机管理员身份，安装可能受限，是否继续安装？", MessageButtons::YesNo, MessageAnswer::No});
  if (answer == MessageAnswer::Yes) return std::nullopt;
  return wizard::DeclinedExitCode(asker, platform::kExitNotAdministrator);
}

// A folder at the path does not count, nor does an empty path.
bool IsExistingFile(const std::string& path) {
  return !path.empty() && platform::PathExists(path) && !platform::IsDirectory(path);
}

// The first listed older release whose uninstaller file exists is dealt with as the
// answer says, and the installer ends whatever the answer: it runs again once the older
// release is gone. Without a user it is left alone: its removal is a deployment of its own.
wizard::Ending OlderReleaseLeft(InstallSession& session, wizard::Asker& asker) {
  for (const auto& [name, uninstaller] : lists::ReadOldVersions(session.Ini(), session.State().Macros())) {
    if (!IsExistingFile(uninstaller)) continue;
    const MessageAnswer answer =
        asker.Ask({"您已经安装过旧版本" + name + ",是（安全卸载）否（强制卸载：无法安全卸载时使用）将其卸载？",
                   MessageButtons::YesNoCancel, MessageAnswer::Cancel});
    const OlderRelease choice = answer == MessageAnswer::Yes  ? OlderRelease::RunItsUninstaller
                                : answer == MessageAnswer::No ? OlderRelease::DeleteItsUninstaller
                                                              : OlderRelease::Leave;
    // Deleting the uninstaller also makes the next start pass over this entry, as its file is then
    // gone. The exit code is the same whether or not a plan ran.
    const engine::Plan plan = PlanOlderRelease(uninstaller, choice);
    if (!plan.empty()) wizard::RunPlanWithoutPage(plan, session.Log(), asker);
    return platform::kExitOlderRelease;
  }
  return std::nullopt;
}

// Stops at the first missing source and names it. Folders pass as well as files, since only
// existence is asked, and an empty list passes.
wizard::Ending SourceMissing(const IniFile& ini, const InstallerState& state, wizard::Asker& asker) {
  for (const std::string& source : lists::ReadSourceChecks(ini, state.Macros())) {
    if (!platform::PathExists(source)) {
      return wizard::Refuse(asker, "安装源文件‘" + source + "’可能被非法移动或删除，安装被迫中止！",
                            platform::kExitSourceMissing);
    }
  }
  return std::nullopt;
}

}  // namespace

wizard::Ending RunPreInstallChecks(InstallSession& session, wizard::Asker& asker) {
  if (const wizard::Ending end = AdministratorOrAccepted(asker)) return end;
  // One reading serves both the AutoCAD check and the stop plan, so they judge the same processes.
  // AutoCAD comes first: a refused run has stopped nothing.
  const RunningProcesses running;
  if (const wizard::Ending end = wizard::RefuseIfAutoCadRunning(running, asker)) return end;
  const engine::Plan stops = PlanProcessStops(session.Ini(), session.State().Macros(), RunningIn(running));
  if (!stops.empty()) wizard::RunPlanWithoutPage(stops, session.Log(), asker);
  if (const wizard::Ending end = OlderReleaseLeft(session, asker)) return end;
  // Comes before the source check, which takes its macros from the session's state after the
  // default folders are set.
  session.SetDefaultFolders();
  return SourceMissing(session.Ini(), session.State(), asker);
}

}  // namespace qlx::installer

// The installer session's checks before the welcome page (one copy at a time is made
// sure of at program entry): administrator rights, AutoCAD closed, configured processes
// stopped, no older release left, the default install folder, and the source files
// present. A failing check asks or refuses through the asker.
#include "config/config_lists.h"
#include "foundation/process_control.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "plans/install_session.h"
#include "plans/run_without_page.h"
#include "plans/startup_checks.h"
#include "plans/startup_plan.h"
#include "platform/exit_code.h"
#include "platform/file_system.h"
#include "platform/ui.h"

namespace qlx::installer {

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;

Ending AdministratorOrAccepted(Asker& asker) {
  if (IsAdministrator()) return std::nullopt;
  const MessageAnswer answer = asker.Ask(
      {"您不具备当前计算机管理员身份，安装可能受限，是否继续安装？", MessageButtons::YesNo, MessageAnswer::No});
  if (answer == MessageAnswer::Yes) return std::nullopt;
  return DeclinedExitCode(asker, platform::kExitNotAdministrator);
}

bool IsExistingFile(const std::string& path) {
  return !path.empty() && platform::PathExists(path) && !platform::IsDirectory(path);
}

// The first listed older release whose uninstaller file exists is dealt with as the
// answer says, and the installer ends whatever the answer: it runs again once the older
// release is gone. Without a user it is left alone: its removal is a deployment of its own.
Ending OlderReleaseLeft(InstallSession& session, Asker& asker) {
  for (const auto& [name, uninstaller] : lists::ReadOldVersions(session.Ini(), session.State().Macros())) {
    if (!IsExistingFile(uninstaller)) continue;
    const MessageAnswer answer =
        asker.Ask({"您已经安装过旧版本" + name + ",是（安全卸载）否（强制卸载：无法安全卸载时使用）将其卸载？",
                   MessageButtons::YesNoCancel, MessageAnswer::Cancel});
    const OlderRelease choice = answer == MessageAnswer::Yes  ? OlderRelease::RunItsUninstaller
                                : answer == MessageAnswer::No ? OlderRelease::DeleteItsUninstaller
                                                              : OlderRelease::Leave;
    const engine::Plan plan = PlanOlderRelease(uninstaller, choice);
    if (!plan.empty()) RunPlanWithoutPage(plan, session.Log(), asker);
    return platform::kExitOlderRelease;
  }
  return std::nullopt;
}

Ending SourceMissing(const IniFile& ini, const InstallerState& state, Asker& asker) {
  for (const std::string& source : lists::ReadSourceChecks(ini, state.Macros())) {
    if (!platform::PathExists(source)) {
      return Refuse(asker, "安装源文件‘" + source + "’可能被非法移动或删除，安装被迫中止！",
                            platform::kExitSourceMissing);
    }
  }
  return std::nullopt;
}

}  // namespace

Ending InstallSession::RunPreInstallChecks(Asker& asker) {
  if (const Ending end = AdministratorOrAccepted(asker)) return end;
  const RunningProcesses running;
  if (const Ending end = RefuseIfAutoCadRunning(running, asker)) return end;
  const engine::Plan stops = PlanProcessStops(ini_, state_.Macros(), RunningIn(running));
  if (!stops.empty()) RunPlanWithoutPage(stops, Log(), asker);
  if (const Ending end = OlderReleaseLeft(*this, asker)) return end;
  SetDefaultFolders();
  return SourceMissing(ini_, state_, asker);
}

}  // namespace qlx::installer

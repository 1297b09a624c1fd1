#include "installer/pre_install_checks.h"

#include "config/config_lists.h"
#include "foundation/process_control.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "platform/file_system.h"
#include "platform/ui.h"
#include "plans/startup_plan.h"
#include "wizard/progress_view.h"
#include "wizard/startup_checks.h"

namespace qlx::installer {

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

void EndUnlessAdministratorOrAccepted() {
  if (IsAdministrator()) return;
  const MessageAnswer answer =
      platform::ShowMessageBox("您不具备当前计算机管理员身份，安装可能受限，是否继续安装？", "提示",
                               MessageIcon::Question, MessageButtons::YesNo);
  if (answer != MessageAnswer::Yes) platform::EndProgram();
}

bool IsExistingFile(const std::string& path) {
  return !path.empty() && platform::PathExists(path) && !platform::IsDirectory(path);
}

// The first listed older release whose uninstaller file exists is dealt with as the
// user says, and the installer ends whatever the answer: the user runs it again once
// the older release is gone.
void EndIfOlderReleaseInstalled(InstallSession& session) {
  for (const ListEntry& entry : ReadNumberedList(session.Ini(), lists::OldVersions(), session.State().Macros())) {
    const std::string& name = entry[0];
    const std::string& uninstaller = entry[1];
    if (!IsExistingFile(uninstaller)) continue;
    const MessageAnswer answer = platform::ShowMessageBox(
        "您已经安装过旧版本" + name + ",是（安全卸载）否（强制卸载：无法安全卸载时使用）将其卸载？", "提示",
        MessageIcon::Question, MessageButtons::YesNoCancel);
    const OlderRelease choice = answer == MessageAnswer::Yes  ? OlderRelease::RunItsUninstaller
                                : answer == MessageAnswer::No ? OlderRelease::DeleteItsUninstaller
                                                              : OlderRelease::Leave;
    const engine::Plan plan = PlanOlderRelease(uninstaller, choice);
    if (!plan.empty()) wizard::RunPlanWithoutPage(plan, session.Log());
    platform::EndProgram();
  }
}

void EndIfSourceMissing(const IniFile& ini, const InstallerState& state) {
  for (const ListEntry& entry : ReadNumberedList(ini, lists::SourceChecks(), state.Macros())) {
    if (!platform::PathExists(entry[0])) {
      wizard::RefuseAndEnd("安装源文件‘" + entry[0] + "’可能被非法移动或删除，安装被迫中止！");
    }
  }
}

}  // namespace

void RunPreInstallChecks(InstallSession& session) {
  EndUnlessAdministratorOrAccepted();
  const RunningProcesses running;
  wizard::EndIfAutoCadRunning(running);
  const engine::Plan stops = PlanProcessStops(session.Ini(), session.State().Macros(), RunningIn(running));
  if (!stops.empty()) wizard::RunPlanWithoutPage(stops, session.Log());
  EndIfOlderReleaseInstalled(session);
  session.SetDefaultFolders();
  EndIfSourceMissing(session.Ini(), session.State());
}

}  // namespace qlx::installer

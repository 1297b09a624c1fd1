#include "installer/pre_install_checks.h"

#include "config/config_lists.h"
#include "config/program_configuration.h"
#include "config/product_key.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "installer/welcome_page.h"
#include "installer/wizard.h"
#include "platform/exit_code.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/ui.h"
#include "wizard/startup_checks.h"

namespace qlx::installer {

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

void EndUnlessAdministratorOrAccepted() {
  if (IsAdministrator()) return;
  const MessageAnswer answer =
      platform::ShowMessageBox(kNotAdministratorQuestion, "提示",
                               MessageIcon::Question, MessageButtons::YesNo);
  if (answer != MessageAnswer::Yes) platform::EndProgram(platform::kExitUserCancelled);
}

bool IsExistingFile(const std::string& path) {
  return !path.empty() && platform::PathExists(path) && !platform::IsDirectory(path);
}

// The older release is dealt with as the user says, and the installer ends whatever
// the answer: the user runs it again once the older release is gone.
void EndIfOlderReleaseInstalled(const IniFile& ini, const InstallerState& state) {
  const std::optional<OlderRelease> older = FindOlderRelease(ini, state);
  if (!older) return;
  const MessageAnswer answer = platform::ShowMessageBox(OlderReleaseQuestion(older->name), "提示",
                                                        MessageIcon::Question, MessageButtons::YesNoCancel);
  if (answer == MessageAnswer::Yes) {
    platform::StartProgramShown(older->uninstaller, {});
  } else if (answer == MessageAnswer::No) {
    platform::DeleteFileAt(older->uninstaller);
  }
  platform::EndProgram(platform::kExitRefused);
}

void EndIfSourceMissing(const IniFile& ini, const InstallerState& state) {
  if (const std::optional<std::string> missing = FindMissingSource(ini, state)) {
    wizard::RefuseAndEnd(MissingSourceText(*missing));
  }
}

}  // namespace

std::optional<OlderRelease> FindOlderRelease(const IniFile& ini, const InstallerState& state) {
  for (const ListEntry& entry : ReadNumberedList(ini, lists::OldVersions(), state.Macros())) {
    if (IsExistingFile(entry[1])) return OlderRelease{entry[0], entry[1]};
  }
  return std::nullopt;
}

std::string OlderReleaseQuestion(const std::string& name) {
  return "您已经安装过旧版本" + name + ",是（安全卸载）否（强制卸载：无法安全卸载时使用）将其卸载？";
}

void SetDefaultFolders(InstallerState& state) {
  const ProductInfo& product = state.product;
  state.commonProgramsFolder = SpecialFolder(kCsidlCommonPrograms);
  state.installFolder = RecordedInstallFolder(product);
  if (state.installFolder.empty()) {
    state.installFolder = SpecialFolder(kCsidlProgramFiles) + ProductFolderSuffix(product);
  }
  state.sharedFolder = SharedFolderOf(state.installFolder, product);
}

std::optional<std::string> FindMissingSource(const IniFile& ini, const InstallerState& state) {
  for (const ListEntry& entry : ReadNumberedList(ini, lists::SourceChecks(), state.Macros())) {
    if (!platform::PathExists(entry[0])) return entry[0];
  }
  return std::nullopt;
}

std::string MissingSourceText(const std::string& path) {
  return "安装源文件‘" + path + "’可能被非法移动或删除，安装被迫中止！";
}

void RunPreInstallChecks(Wizard& wizard) {
  EndUnlessAdministratorOrAccepted();
  const RunningProcesses running;
  wizard::EndIfAutoCadRunning(running);
  const IniFile& ini = wizard.Ini();
  InstallerState& state = wizard.State();
  StopConfiguredProcesses(ini, state.Macros(), running);
  wizard.Welcome().Window().MakeTopmost();
  EndIfOlderReleaseInstalled(ini, state);
  SetDefaultFolders(state);
  EndIfSourceMissing(ini, state);
}

}  // namespace qlx::installer

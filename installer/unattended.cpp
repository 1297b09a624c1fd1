#include "installer/unattended.h"

#include <exception>

#include "config/product_key.h"
#include "foundation/registry_ops.h"
#include "installer/installer_state.h"
#include "installer/pre_install_checks.h"
#include "installer/startup.h"
#include "installer/user_info_page.h"
#include "platform/exit_code.h"
#include "plans/install_session.h"
#include "plans/startup_plan.h"
#include "wizard/startup_checks.h"
#include "wizard/unattended_run.h"

namespace qlx::installer {

namespace {

using wizard::Ending;

// A repair writes the records again as the installation left them.
RegisteredUser RecordedUser(const ProductInfo& product) {
  const std::string key = ProductKeyPath(product);
  return {GetStringValue(RegRoot::LocalMachine, key, kValueUserName, kRecordsView),
          GetStringValue(RegRoot::LocalMachine, key, kValueCompany, kRecordsView)};
}

// A folder Next would not take, as the deployment tools read it: AutoCAD goes away by
// itself, a full drive is its own code; /DIR is checked as a command line before this,
// so a refused folder is the recorded or proposed one.
int ExitCodeOf(FolderVerdict verdict) {
  switch (verdict) {
    case FolderVerdict::ShortOfSpace: return platform::kExitNotEnoughSpace;
    case FolderVerdict::AutoCadRunning: return platform::kExitRetryLater;
    default: return platform::kExitFatalError;
  }
}

// The installer's session with no page: start-up and its checks answered by the log's
// asker, the pages' choices taken from the switches, then the plan.
class Installation {
 public:
  Installation(const wizard::CommandOptions& options, InstallSession& session)
      : options_(options), session_(session), asker_([&session]() -> engine::RunLog& { return session.Log(); }) {}

  int Run() {
    if (const Ending end = StartUp()) return *end;
    // Once the configuration names the log, so that the log of a copy that stands back
    // says so: the tools try again later.
    if (oneCopy_.AnotherCopyRunning()) {
      wizard::WriteMessage(session_.Log(), "提示", "另一个安装程序正在运行，本次不做任何操作");
      return platform::kExitRetryLater;
    }
    if (const Ending end = RunPreInstallChecks(session_, asker_)) return *end;
    if (const Ending end = Choose()) return *end;
    return Apply();
  }

 private:
  Ending StartUp() {
    if (const Ending end = ReadConfigurationAndMachine(session_, asker_)) return end;
    Note((options_.repair ? "无人值守修复：" : "无人值守安装：") + session_.State().titleStem);
    wizard::NoteCommandLine(session_.Log(), options_);
    for (const VersionItem& item : session_.Versions()) {
      Note("版本 " + std::to_string(item.sectionNumber) + "：" + item.text);
    }
    return std::nullopt;
  }

  // The user information, version and folder pages, answered by the switches.
  Ending Choose() {
    const RegisteredUser registered =
        options_.repair ? RecordedUser(session_.State().product) : ReadRegisteredUser();
    session_.SetUserInfo(options_.userName.value_or(registered.name), options_.company.value_or(registered.company));
    const wizard::SectionChoice choice =
        options_.repair ? wizard::ChooseSections(wizard::InstalledItems(session_.Versions()), options_.versions)
                        : wizard::ChooseSections(session_.Versions(), options_.versions);
    if (!choice.error.empty()) {
      wizard::WriteMessage(session_.Log(), "错误", "命令行参数 /VERSIONS：" + choice.error);
      return platform::kExitBadCommandLine;
    }
    if (choice.sections.empty()) return NothingToDo();
    session_.SetTicked(choice.sections);
    return TakeFolder();
  }

  // Every version that can be installed here is installed already: the machine is as
  // the deployment asks, and a tool that runs the installer again must not see a failure.
  Ending NothingToDo() {
    if (options_.repair) {
      return wizard::Refuse(asker_, "本产品尚未安装，无法修复！", platform::kExitNotInstalled);
    }
    if (session_.State().alreadyInstalled) {
      Note("可以安装的AutoCAD版本均已安装本产品，无需安装");
      return platform::kExitSuccess;
    }
    return wizard::Refuse(asker_, "没有可以安装的AutoCAD版本，安装中止！", platform::kExitNoAutoCad);
  }

  // The folder page's rules, on the /DIR folder or the proposed one; an installed
  // product keeps its folder.
  Ending TakeFolder() {
    const InstallerState& state = session_.State();
    const FolderChoice choice = session_.ChooseFolder(options_.installFolder.value_or(state.installFolder));
    if (state.alreadyInstalled) {
      Note("产品已安装，使用原安装文件夹：" + choice.folder +
           (options_.installFolder ? "（忽略 /DIR=" + *options_.installFolder + "）" : ""));
    }
    Note("安装文件夹：" + choice.folder);
    const FolderAnswer answer = session_.TakeFolder(
        choice, [this](const engine::Plan& plan) { return wizard::RunPlanWithoutPage(plan, session_.Log(), asker_); });
    if (answer.verdict == FolderVerdict::Taken) return std::nullopt;
    asker_.Tell(answer.title, answer.text, platform::MessageIcon::None);
    return ExitCodeOf(answer.verdict);
  }

  // The button control goes in place as at the wizard's start, but only once every
  // check and choice has passed, so that a refused run leaves the machine as it was.
  int Apply() {
    PutButtonControlInPlace(session_, asker_);
    const InstallerState& state = session_.State();
    const wizard::UnattendedProgress::Page page{WindowTitle(state.titleStem),
                                                engine::HeadingText("正在为AutoCAD20XX安装MyAppName"), "正在安装...",
                                                state.product.companyWebAddress};
    wizard::UnattendedProgress progress(options_.display, page, asker_);
    InstallRequest request = MakeInstallRequest(session_);
    // A repair does the common steps again as well: files, controls, types, records.
    if (options_.repair) request.alreadyInstalled = false;
    const engine::Plan plan = PlanInstallation(session_.Ini(), request);
    return wizard::RunPlanUnattended(plan, progress, session_.Log(), wizard::kInstallerTexts,
                                     ProductAndVersion(state.product));
  }

  void Note(const std::string& text) { session_.Log().WriteNote(text); }

  const wizard::CommandOptions& options_;
  InstallSession& session_;
  wizard::LoggedAnswers asker_;
  wizard::OneCopyAtATime oneCopy_;
};

}  // namespace

int RunUnattendedInstallation(const wizard::CommandOptions& options) {
  return wizard::RunUnattendedOn<InstallSession>(
      options, [&options](InstallSession& session) { return Installation(options, session).Run(); });
}

}  // namespace qlx::installer

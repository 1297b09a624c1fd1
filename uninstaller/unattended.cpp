#include "uninstaller/unattended.h"

#include <exception>

#include "plans/finish_plan.h"
#include "plans/run_without_page.h"
#include "plans/startup_checks.h"
#include "plans/uninstall_session.h"
#include "platform/exit_code.h"
#include "uninstaller/uninstaller_state.h"
#include "wizard/unattended_run.h"

namespace qlx::uninstaller {

namespace {

// The uninstaller's session with no page: start-up answered by the log's asker, the
// version page's ticks taken from /VERSIONS, the removal, then the finish.
class Removal {
 public:
  Removal(const wizard::CommandOptions& options, UninstallSession& session)
      : options_(options), session_(session), asker_([&session]() -> engine::RunLog& { return session.Log(); }) {}

  int Run() {
    if (const Ending end = session_.StartUp(oneCopy_, asker_)) return *end;
    if (!session_.ConfigurationLoaded()) {
      Note("卸载配置文件不存在：" + session_.ConfigurationPath() + "，删除卸载记录" + AndTheProgram());
      return Finish(platform::kExitSuccess);
    }
    Note("无人值守卸载：" + session_.State().titleStem);
    wizard::NoteCommandLine(session_.Log(), options_);
    for (const VersionItem& item : session_.Versions()) {
      Note("版本 " + std::to_string(item.sectionNumber) + "：" + item.text);
    }
    return RemoveTicked();
  }

 private:
  // The version page's Next, on the /VERSIONS ticks.
  int RemoveTicked() {
    const wizard::SectionChoice choice = wizard::ChooseSections(session_.Versions(), options_.versions);
    if (!choice.error.empty()) {
      wizard::WriteMessage(session_.Log(), "错误", "命令行参数 /VERSIONS：" + choice.error);
      return platform::kExitBadCommandLine;
    }
    switch (session_.TakeTicks(choice.sections)) {
      case TicksVerdict::NothingTicked:
        Note("没有已安装的版本，删除卸载记录" + AndTheProgram());
        return Finish(platform::kExitSuccess);
      case TicksVerdict::AutoCadRunning:
        return *Refuse(asker_, kAutoCadRunningText, platform::kExitRetryLater);
      case TicksVerdict::Remove: break;
    }
    const int exitCode = Remove();
    return exitCode == platform::kExitFatalError ? exitCode : Finish(exitCode);
  }

  // The progress window, if any, goes before the finish starts the program's removal
  // of itself.
  int Remove() {
    const UninstallerState& state = session_.State();
    const wizard::UnattendedProgress::Page page{WindowTitle(state.titleStem),
                                                engine::HeadingText("正在为AutoCAD20XX卸载MyAppName", 63), "正在卸载...",
                                                state.product.companyWebAddress};
    wizard::UnattendedProgress progress(options_.display, page, asker_);
    const engine::Plan plan = PlanUninstallation(session_.Ini(), MakeUninstallRequest(session_));
    return wizard::RunPlanUnattended(plan, progress, session_.Log(), wizard::kUninstallerTexts,
                                     ProductAndVersion(state.product));
  }

  // As the finish page: after a full removal the uninstall entry, the configuration and
  // the program itself go; nothing after a partial one.
  int Finish(int exitCode) {
    const engine::Plan plan = PlanFinish(session_);
    if (plan.empty()) return exitCode;
    RunPlanWithoutPage(plan, session_.Log(), asker_);
    return exitCode;
  }

  void Note(const std::string& text) { session_.Log().WriteNote(text); }
  // Only the installed copy removes itself; the finish's log line says why another stays.
  std::string AndTheProgram() const { return session_.IsInstalledCopy() ? "和卸载程序" : ""; }

  const wizard::CommandOptions& options_;
  UninstallSession& session_;
  wizard::LoggedAnswers asker_;
  OneCopyAtATime oneCopy_;
};

}  // namespace

int RunUnattendedRemoval(const wizard::CommandOptions& options) {
  return wizard::RunUnattendedOn<UninstallSession>(
      options, [&options](UninstallSession& session) { return Removal(options, session).Run(); });
}

}  // namespace qlx::uninstaller

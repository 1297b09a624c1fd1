#include "uninstaller/unattended.h"

#include <exception>

#include "config/autocad_host.h"
#include "foundation/process_control.h"
#include "platform/exit_code.h"
#include "plans/finish_plan.h"
#include "plans/uninstall_session.h"
#include "wizard/progress_view.h"
#include "uninstaller/startup.h"
#include "uninstaller/uninstall_context.h"
#include "wizard/startup_checks.h"
#include "wizard/unattended_run.h"

namespace qlx::uninstaller {

namespace {

using wizard::Ending;

// The uninstaller's session with no page: start-up answered by the log's asker, the
// version page's ticks taken from /VERSIONS, the removal, then the finish.
class Removal {
 public:
  Removal(const wizard::CommandOptions& options, UninstallSession& session)
      : options_(options), session_(session), asker_([&session]() -> engine::RunLog& { return session.Log(); }) {}

  int Run() {
    if (const Ending end = RunStartup(session_, oneCopy_, asker_)) return *end;
    if (!session_.ConfigurationLoaded()) {
      Note("卸载配置文件不存在：" + session_.ConfigurationPath() + "，删除卸载记录" + AndTheProgram());
      return Finish(platform::kExitSuccess);
    }
    Note("无人值守卸载：" + session_.Context().titleStem);
    wizard::NoteCommandLine(session_.Log(), options_);
    for (const VersionItem& item : session_.Versions()) {
      Note("版本 " + std::to_string(item.sectionNumber) + "：" + item.text);
    }
    if (const Ending end = Choose()) return *end;
    if (!session_.HasChoice()) {
      Note("没有已安装的版本，删除卸载记录" + AndTheProgram());
      return Finish(platform::kExitSuccess);
    }
    // AutoCAD may have been started since start-up, as on the version page's Next.
    if (IsProcessRunning(autocad::kProcessName)) {
      return *wizard::Refuse(asker_, wizard::kAutoCadRunningText, platform::kExitRetryLater);
    }
    const int exitCode = Remove();
    return exitCode == platform::kExitFatalError ? exitCode : Finish(exitCode);
  }

 private:
  Ending Choose() {
    const wizard::SectionChoice choice = wizard::ChooseSections(session_.Versions(), options_.versions);
    if (!choice.error.empty()) {
      wizard::WriteMessage(session_.Log(), "错误", "命令行参数 /VERSIONS：" + choice.error);
      return platform::kExitBadCommandLine;
    }
    session_.SetTicked(choice.sections);
    return std::nullopt;
  }

  // The progress window, if any, goes before the finish starts the program's removal
  // of itself.
  int Remove() {
    const UninstallContext& context = session_.Context();
    const wizard::UnattendedProgress::Page page{WindowTitle(context),
                                                engine::HeadingText("正在为AutoCAD20XX卸载MyAppName", 63), "正在卸载...",
                                                context.product.companyWebAddress};
    wizard::UnattendedProgress progress(options_.display, page, asker_);
    const engine::Plan plan = PlanUninstallation(session_.Ini(), MakeUninstallRequest(session_));
    return wizard::RunPlanUnattended(plan, progress, session_.Log(), wizard::kUninstallerTexts,
                                     ProductAndVersion(context.product));
  }

  // As the finish page: after a full removal the uninstall entry, the configuration and
  // the program itself go; nothing after a partial one.
  int Finish(int exitCode) {
    const engine::Plan plan = PlanFinish(session_);
    if (plan.empty()) return exitCode;
    wizard::RunPlanWithoutPage(plan, session_.Log(), asker_);
    return exitCode;
  }

  void Note(const std::string& text) { session_.Log().WriteNote(text); }
  // Only the installed copy removes itself; the finish's log line says why another stays.
  std::string AndTheProgram() const { return session_.IsInstalledCopy() ? "和卸载程序" : ""; }

  const wizard::CommandOptions& options_;
  UninstallSession& session_;
  wizard::LoggedAnswers asker_;
  wizard::OneCopyAtATime oneCopy_;
};

}  // namespace

int RunUnattendedRemoval(const wizard::CommandOptions& options) {
  return wizard::RunUnattendedOn<UninstallSession>(
      options, [&options](UninstallSession& session) { return Removal(options, session).Run(); });
}

}  // namespace qlx::uninstaller

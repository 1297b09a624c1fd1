#include "uninstaller/unattended.h"

#include <exception>

#include "config/autocad_host.h"
#include "engine/runner.h"
#include "foundation/process_control.h"
#include "platform/exit_code.h"
#include "plans/finish_plan.h"
#include "plans/uninstall_session.h"
#include "uninstaller/startup.h"
#include "uninstaller/uninstall_context.h"
#include "wizard/startup_checks.h"
#include "wizard/unattended_run.h"

namespace qlx::uninstaller {

namespace {

using wizard::Ending;
using wizard::UnattendedLog;

// The uninstaller's session with no page: start-up answered by the log's asker, the
// version page's ticks taken from /VERSIONS, the removal, then the finish.
class Removal {
 public:
  Removal(const wizard::CommandOptions& options, UnattendedLog& log) : options_(options), log_(log), asker_(log) {}

  int Run() {
    if (const Ending end = RunStartup(session_, oneCopy_, asker_)) return *end;
    if (!session_.ConfigurationLoaded()) {
      log_.Note("卸载配置文件不存在：" + session_.ConfigurationPath() + "，删除卸载记录和卸载程序");
      return Finish(platform::kExitSuccess);
    }
    const UninstallContext& context = session_.Context();
    log_.Open(ProductAndVersion(context.product));
    log_.Note("无人值守卸载：" + context.titleStem);
    for (const VersionItem& item : session_.Versions()) {
      log_.Note("版本 " + std::to_string(item.sectionNumber) + "：" + item.text);
    }
    if (const Ending end = Choose()) return *end;
    if (!session_.HasChoice()) {
      log_.Note("没有已安装的版本，删除卸载记录和卸载程序");
      return Finish(platform::kExitSuccess);
    }
    // AutoCAD may have been started since start-up, as on the version page's Next.
    if (IsProcessRunning(autocad::kProcessName)) return *wizard::Refuse(asker_, wizard::kAutoCadRunningText);
    const int exitCode = Remove();
    return exitCode == platform::kExitFatalError ? exitCode : Finish(exitCode);
  }

 private:
  Ending Choose() {
    const wizard::SectionChoice choice = wizard::ChooseSections(session_.Versions(), options_.versions);
    if (!choice.error.empty()) {
      log_.Message("错误", "命令行参数 /VERSIONS：" + choice.error);
      return platform::kExitBadCommandLine;
    }
    session_.SetTicked(choice.sections);
    return std::nullopt;
  }

  // The progress window, if any, goes before the finish starts the program's removal
  // of itself.
  int Remove() {
    const UninstallContext& context = session_.Context();
    const wizard::UnattendedProgress::Page page{WindowTitle(context), std::string(63, ' ') + "正在为AutoCAD20XX卸载MyAppName",
                                                "正在卸载...", context.product.companyWebAddress};
    wizard::UnattendedProgress progress(options_.display, page, log_);
    const engine::Plan plan = PlanUninstallation(session_.Ini(), MakeUninstallRequest(session_));
    return wizard::RunPlanUnattended(plan, progress, log_, wizard::kUninstallerTexts,
                                     ProductAndVersion(context.product));
  }

  // As the finish page: after a full removal the uninstall entry, the configuration and
  // the program itself go; nothing after a partial one.
  int Finish(int exitCode) {
    const engine::Plan plan = PlanFinish(session_);
    if (plan.empty()) return exitCode;
    wizard::UnattendedProgress none(wizard::Display::VerySilent, {}, log_);
    engine::RunPlan(plan, none, &log_.Engine());
    return exitCode;
  }

  const wizard::CommandOptions& options_;
  UnattendedLog& log_;
  wizard::LoggedAnswers asker_;
  wizard::OneCopyAtATime oneCopy_;
  UninstallSession session_;
};

}  // namespace

int RunUnattendedRemoval(const wizard::CommandOptions& options) {
  UnattendedLog log(options.logPath);
  try {
    return wizard::EndUnattended(log, Removal(options, log).Run());
  } catch (const std::exception& failure) {
    log.Message("错误", failure.what());
    return wizard::EndUnattended(log, platform::kExitFatalError);
  }
}

}  // namespace qlx::uninstaller

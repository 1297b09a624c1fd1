#include "uninstaller/unattended.h"

#include <algorithm>
#include <exception>

#include "config/autocad_host.h"
#include "config/program_configuration.h"
#include "foundation/process_control.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "platform/exit_code.h"
#include "platform/file_system.h"
#include "uninstaller/self_removal.h"
#include "uninstaller/startup.h"
#include "uninstaller/uninstall_plan.h"
#include "wizard/startup_checks.h"
#include "wizard/unattended_run.h"

namespace qlx::uninstaller {

namespace {

using wizard::UnattendedLog;

class Removal {
 public:
  Removal(const wizard::CommandOptions& options, UnattendedLog& log) : options_(options), log_(log) {}

  int Run() {
    SetWindows64Flag(Is64BitWindows());
    if (oneCopy_.AnotherCopyRunning()) return platform::kExitAnotherCopyRunning;
    if (!IsAdministrator()) return Refuse(kNotAdministratorText);
    const RunningProcesses running;
    if (running.Include(autocad::kProcessName)) return Refuse(wizard::kAutoCadRunningText);
    ReadMachineFacts(context_);
    const std::string configuration = context_.ConfigurationPath();
    if (!platform::PathExists(configuration) || platform::IsDirectory(configuration)) {
      log_.Note("卸载配置文件不存在：" + configuration + "，删除卸载记录和卸载程序");
      return Finish(platform::kExitSuccess);
    }
    ini_.SetPath(configuration);
    StopConfiguredProcesses(ini_, context_.Macros(), running);
    ReadProductValues(context_, ini_);
    log_.Open(ProductAndVersion(context_.product));
    log_.Note("无人值守卸载：" + context_.titleStem);
    return ChooseAndRemove();
  }

 private:
  int Refuse(const std::string& text) {
    log_.Message("警告", text);
    return platform::kExitRefused;
  }

  int ChooseAndRemove() {
    const std::vector<VersionItem> items = DetectVersions(context_, ini_);
    for (const VersionItem& item : items) log_.Note("版本 " + std::to_string(item.sectionNumber) + "：" + item.text);
    const wizard::SectionChoice choice = wizard::ChooseSections(items, options_.versions);
    if (!choice.error.empty()) {
      log_.Message("错误", "命令行参数 /VERSIONS：" + choice.error);
      return platform::kExitBadCommandLine;
    }
    if (choice.sections.empty()) {
      log_.Note("没有已安装的版本，删除卸载记录和卸载程序");
      return Finish(platform::kExitSuccess);
    }
    if (IsProcessRunning(autocad::kProcessName)) return Refuse(wizard::kAutoCadRunningText);
    UninstallRequest request;
    request.product = context_.product;
    request.macros = context_.Macros();
    request.commonProgramsFolder = context_.commonProgramsFolder;
    for (const VersionItem& item : items) {
      const bool ticked = std::count(choice.sections.begin(), choice.sections.end(), item.sectionNumber) > 0;
      request.versions.push_back({item.sectionNumber, item.selectable, ticked});
    }
    context_.fullRemoval = IsFullRemoval(request.versions);
    const wizard::UnattendedProgress::Page page{context_.WindowTitle(),
                                                std::string(63, ' ') + "正在为AutoCAD20XX卸载MyAppName", "正在卸载...",
                                                context_.product.companyWebAddress};
    int exitCode = platform::kExitSuccess;
    {
      // The progress window goes before the program starts its removal of itself.
      wizard::UnattendedProgress progress(options_.display, page, log_);
      const engine::Plan plan = PlanUninstallation(ini_, request);
      exitCode = wizard::RunPlanUnattended(plan, progress, log_, wizard::kUninstallerTexts,
                                           ProductAndVersion(request.product));
    }
    if (exitCode == platform::kExitFatalError) return exitCode;
    if (!context_.fullRemoval) return exitCode;
    return Finish(exitCode);
  }

  // As the finish page of a full removal.
  int Finish(int exitCode) {
    RemoveRecordsAndProgram(context_);
    return exitCode;
  }

  const wizard::CommandOptions& options_;
  UnattendedLog& log_;
  wizard::OneCopyAtATime oneCopy_;
  UninstallContext context_;
  IniFile ini_;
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

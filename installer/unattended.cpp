#include "installer/unattended.h"

#include <exception>

#include "config/autocad_host.h"
#include "config/product_key.h"
#include "config/program_configuration.h"
#include "foundation/process_control.h"
#include "foundation/system_facts.h"
#include "installer/disk_space.h"
#include "installer/folder_path.h"
#include "installer/install_plan.h"
#include "installer/pre_install_checks.h"
#include "installer/required_space.h"
#include "installer/shown_number.h"
#include "installer/startup.h"
#include "installer/user_info_page.h"
#include "platform/exit_code.h"
#include "platform/file_system.h"
#include "wizard/startup_checks.h"
#include "wizard/unattended_run.h"

namespace qlx::installer {

namespace {

using wizard::UnattendedLog;

constexpr double kBytesPerMB = 1024.0 * 1024.0;

// The installation's road, phase by phase; each phase returns an exit code to end with,
// or nothing to go on.
class Installation {
 public:
  Installation(const wizard::CommandOptions& options, UnattendedLog& log) : options_(options), log_(log) {}

  int Run() {
    if (auto end = StartUp()) return *end;
    if (auto end = Checks()) return *end;
    if (auto end = Choose()) return *end;
    return Apply();
  }

 private:
  std::optional<int> Refuse(const std::string& title, const std::string& text) {
    log_.Message(title, text);
    return platform::kExitRefused;
  }

  // The configuration, detection and the machine facts.
  std::optional<int> StartUp() {
    if (!LoadInstallConfiguration(state_, ini_)) return Refuse("错误", "安装配置文件不存在，安装中止！");
    log_.Open(ProductAndVersion(state_.product));
    log_.Note("无人值守安装：" + TitleStem(state_.product));
    items_ = DetectInstallPlatforms(state_, ini_).items;
    for (const VersionItem& item : items_) log_.Note("版本 " + std::to_string(item.sectionNumber) + "：" + item.text);
    ReadMachineFacts(state_);
    state_.titleStem = TitleStem(state_.product);
    return std::nullopt;
  }

  // The welcome page's checks; the one question (go on without administrator rights?)
  // is answered no, and an older release is left alone: its removal is a deployment
  // of its own.
  std::optional<int> Checks() {
    if (!IsAdministrator()) return Refuse("提示", std::string(kNotAdministratorQuestion) + "（否）");
    const RunningProcesses running;
    if (running.Include(autocad::kProcessName)) return Refuse("警告", wizard::kAutoCadRunningText);
    StopConfiguredProcesses(ini_, state_.Macros(), running);
    if (const std::optional<OlderRelease> older = FindOlderRelease(ini_, state_)) {
      return Refuse("提示", OlderReleaseQuestion(older->name) + "（取消）");
    }
    SetDefaultFolders(state_);
    if (const std::optional<std::string> missing = FindMissingSource(ini_, state_)) {
      return Refuse("警告", MissingSourceText(*missing));
    }
    return std::nullopt;
  }

  // The user information, version and folder pages, answered by the switches.
  std::optional<int> Choose() {
    const RegisteredUser registered = ReadRegisteredUser();
    userName_ = options_.userName.value_or(registered.name);
    company_ = options_.company.value_or(registered.company);
    const wizard::SectionChoice choice = wizard::ChooseSections(items_, options_.versions);
    if (!choice.error.empty()) {
      log_.Message("错误", "命令行参数 /VERSIONS：" + choice.error);
      return platform::kExitBadCommandLine;
    }
    if (choice.sections.empty()) return Refuse("警告", "没有可以安装的AutoCAD版本，安装中止！");
    sections_ = choice.sections;
    if (auto end = ChooseFolder()) return end;
    state_.requiredBytes = RequiredBytes(ini_, state_.Macros(), sections_);
    if (!FitsOnDrive()) return Refuse("提示", "当前磁盘空间不足！");
    if (IsProcessRunning(autocad::kProcessName)) return Refuse("警告", wizard::kAutoCadRunningText);
    return MakeFolder();
  }

  std::optional<int> ChooseFolder() {
    const std::string suffix = SettledProductFolderSuffix(state_.product);
    std::string folder = SettledFolderText(state_.installFolder, suffix);
    if (state_.alreadyInstalled) {
      folder = NormalizeFolderPath(RecordedInstallFolder(state_.product));
      log_.Note("产品已安装，使用原安装文件夹：" + folder +
                (options_.installFolder ? "（忽略 /DIR=" + *options_.installFolder + "）" : ""));
    } else if (options_.installFolder) {
      folder = SettledFolderText(*options_.installFolder, suffix);
    }
    state_.installFolder = folder;
    state_.sharedFolder = SharedFolderOf(folder, state_.product);
    log_.Note("安装文件夹：" + folder);
    return std::nullopt;
  }

  // As the folder page compares the two numbers it shows.
  bool FitsOnDrive() const {
    const double required = ReadShownNumber(FormatShownNumber(static_cast<double>(state_.requiredBytes) / kBytesPerMB));
    return !(required > ReadShownNumber(FormatShownNumber(FreeSpaceMB(state_.installFolder))));
  }

  std::optional<int> MakeFolder() {
    const std::string& folder = state_.installFolder;
    try {
      if (!folder.empty() && !platform::PathExists(folder)) CreateNewDirectory(folder);
    } catch (const std::exception& failure) {
      log_.Message("错误", failure.what());
      return platform::kExitFatalError;
    }
    if (platform::PathExists(folder)) return std::nullopt;
    log_.Message("错误", "文件夹‘" + folder + "’创建失败，请重新选择！");
    return platform::kExitFatalError;
  }

  InstallRequest Request() const {
    InstallRequest request;
    request.product = state_.product;
    request.macros = state_.Macros();
    request.windowsSystemFolder = SystemFolder();
    request.commonProgramsFolder = state_.commonProgramsFolder;
    request.alreadyInstalled = state_.alreadyInstalled;
    request.tickedSections = sections_;
    request.userName = userName_;
    request.company = company_;
    request.requiredBytes = state_.requiredBytes;
    return request;
  }

  // The button control goes in place as at the wizard's start, but only once every
  // check and choice has passed, so that a refused run leaves the machine as it was.
  int Apply() {
    if (!PutButtonControlInPlace(state_)) log_.Message("提示", ControlNotRegisteredText(kButtonControlFile));
    const wizard::UnattendedProgress::Page page{WindowTitle(state_.titleStem),
                                                engine::HeadingText("正在为AutoCAD20XX安装MyAppName"), "正在安装...",
                                                state_.product.companyWebAddress};
    wizard::UnattendedProgress progress(options_.display, page, log_);
    const engine::Plan plan = PlanInstallation(ini_, Request());
    return wizard::RunPlanUnattended(plan, progress, log_, wizard::kInstallerTexts, ProductAndVersion(state_.product));
  }

  const wizard::CommandOptions& options_;
  UnattendedLog& log_;
  InstallerState state_;
  IniFile ini_;
  std::vector<VersionItem> items_;
  std::vector<int> sections_;
  std::string userName_;
  std::string company_;
};

}  // namespace

int RunUnattendedInstallation(const wizard::CommandOptions& options) {
  UnattendedLog log(options.logPath);
  try {
    return wizard::EndUnattended(log, Installation(options, log).Run());
  } catch (const std::exception& failure) {
    log.Message("错误", failure.what());
    return wizard::EndUnattended(log, platform::kExitFatalError);
  }
}

}  // namespace qlx::installer

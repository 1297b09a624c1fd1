#include "plans/install_session.h"

#include "config/autocad_host.h"
#include "config/product_info.h"
#include "config/product_key.h"
#include "config/program_configuration.h"
#include "foundation/process_control.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "foundation/user_profiles.h"
#include "platform/file_system.h"
#include "plans/disk_space.h"
#include "plans/folder_path.h"
#include "plans/required_space.h"
#include "plans/shown_number.h"
#include "plans/startup_plan.h"

namespace qlx::installer {

namespace {

constexpr double kBytesPerMB = 1024.0 * 1024.0;

// The folder with its missing levels, unless it is there already.
engine::Plan PlanMissingFolder(const std::string& folder) {
  return platform::PathExists(folder) ? engine::Plan{} : PlanInstallFolder(folder);
}

}  // namespace

bool InstallSession::LoadConfiguration() {
  SetWindows64Flag(Is64BitWindows());
  const std::string programFile = platform::ProgramFilePath();
  state_.programFolder = FolderOf(programFile);
  const std::string configuration = ConfigurationPathFor(programFile);
  // A folder with the configuration's name counts as missing. On this return the 64-bit flag and
  // the program folder are already set, while the product is untouched.
  if (!platform::PathExists(configuration) || platform::IsDirectory(configuration)) return false;
  ini_.SetPath(configuration);
  state_.product = ReadProductInfo(ini_);
  state_.titleStem = TitleStem(state_.product);
  state_.alreadyInstalled = false;
  state_.anySelected = false;
  return true;
}

void InstallSession::Detect() {
  DetectionInputs inputs;
  inputs.programValues = state_.Macros();
  inputs.productKeyPath = ProductKeyPath(state_.product);
  inputs.variant = kInstallerDetection;
  TakeDetection(DetectPlatforms(ini_, inputs));
}

void InstallSession::TakeDetection(DetectionResult detected) {
  state_.alreadyInstalled = detected.alreadyInstalled;
  versions_ = std::move(detected.items);
  // A new detection replaces earlier ticks instead of merging with them. The selection flag and
  // the required bytes are refreshed by SetTicked, not here.
  ticked_.clear();
  for (const VersionItem& item : versions_) {
    if (item.selectable) ticked_.push_back(item.sectionNumber);
  }
}

void InstallSession::ReadMachineFacts() {
  SetWindows64Flag(Is64BitWindows());
  // Depends on the flag set just above. The unadjusted folder is kept beside it because the file
  // type registration needs that form.
  state_.systemFolder = Wow64SystemFolder(SystemFolder(), Windows64Flag());
  state_.windowsSystemFolder = SystemFolder();
  state_.programFolder = FolderOf(platform::ProgramFilePath());
}

void InstallSession::SetDefaultFolders() {
  state_.commonProgramsFolder = SpecialFolder(kCsidlCommonPrograms);
  std::string folder = RecordedInstallFolder(state_.product);
  // The suffix is appended with no separator added here. The default applies only when no earlier
  // installation recorded a folder.
  if (folder.empty()) folder = SpecialFolder(kCsidlProgramFiles) + ProductFolderSuffix(state_.product);
  SetInstallFolder(folder);
}

void InstallSession::SetTicked(std::vector<int> sections) {
  ticked_ = std::move(sections);
  state_.anySelected = !ticked_.empty();
  state_.requiredBytes = RequiredBytes(ini_, state_.Macros(), ticked_);
}

void InstallSession::SetInstallFolder(const std::string& folder) {
  state_.installFolder = folder;
  // The shared folder is derived from the install folder, so the two must change together; setting
  // the install folder alone would leave a stale one behind.
  state_.sharedFolder = SharedFolderOf(folder, state_.product);
}

FolderChoice InstallSession::ChooseFolder(const std::string& text) const {
  FolderChoice choice;
  // An installed product always goes into its existing folder, as recorded, suffix or not.
  choice.folder = state_.alreadyInstalled ? NormalizeFolderPath(RecordedInstallFolder(state_.product))
                                          : SettledFolderText(text, SettledProductFolderSuffix(state_.product));
  const bool local = IsFullLocalPath(choice.folder);
  if (!local) {
    choice.refusal = "文件夹‘" + choice.folder + "’不是完整的本地路径（" + kFullLocalPathHint + "），请重新选择！";
  }
  // The page compares what it shows, so that equal-looking numbers pass.
  choice.requiredMB = FormatShownNumber(static_cast<double>(state_.requiredBytes) / kBytesPerMB);
  choice.freeMB = FormatShownNumber(local ? FreeSpaceMB(choice.folder) : 0);
  choice.fits = local && !(ReadShownNumber(choice.requiredMB) > ReadShownNumber(choice.freeMB));
  if (local) choice.plan = PlanMissingFolder(choice.folder);
  return choice;
}

FolderAnswer InstallSession::TakeFolder(const FolderChoice& choice, const PlanRun& run) {
  if (!choice.refusal.empty()) return {FolderVerdict::Refused, "错误", choice.refusal};
  if (!choice.fits) return {FolderVerdict::ShortOfSpace, "提示", "当前磁盘空间不足！"};
  if (IsProcessRunning(autocad::kProcessName)) return {FolderVerdict::AutoCadRunning, "警告", autocad::kRunningText};
  const engine::Plan plan = PlanMissingFolder(choice.folder);
  if (!plan.empty()) {
    const engine::RunOutcome outcome = run(plan);
    if (!outcome.completed) return {FolderVerdict::MakingFailed, "错误", outcome.failure};
  }
  if (!platform::PathExists(choice.folder)) {
    return {FolderVerdict::NotMade, "错误", "文件夹‘" + choice.folder + "’创建失败，请重新选择！"};
  }
  SetInstallFolder(choice.folder);
  return {};
}

engine::RunLog& InstallSession::Log() {
  return log_.Open(ProductAndVersion(state_.product));
}

void InstallSession::SetUserInfo(const std::string& userName, const std::string& company) {
  userName_ = userName;
  company_ = company;
}

InstallRequest MakeInstallRequest(const InstallSession& session) {
  const InstallerState& state = session.State();
  InstallRequest request;
  request.product = state.product;
  request.macros = state.Macros();
  request.windowsSystemFolder = state.windowsSystemFolder;
  request.commonProgramsFolder = state.commonProgramsFolder;
  request.installerPath = platform::ProgramFilePath();
  request.alreadyInstalled = state.alreadyInstalled;
  request.tickedSections = session.Ticked();
  request.userName = session.UserName();
  request.company = session.Company();
  request.requiredBytes = state.requiredBytes;
  // Read as late as this: a user who logged on meanwhile has a loaded hive, not a file.
  request.offlineUsers = OfflineUsers();
  return request;
}

}  // namespace qlx::installer

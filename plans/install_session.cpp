#include "plans/install_session.h"

#include "config/product_info.h"
#include "config/product_key.h"
#include "config/program_configuration.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "platform/file_system.h"
#include "plans/required_space.h"

namespace qlx::installer {

bool InstallSession::LoadConfiguration() {
  SetWindows64Flag(Is64BitWindows());
  const std::string programFile = platform::ProgramFilePath();
  state_.programFolder = FolderOf(programFile);
  const std::string configuration = ConfigurationPathFor(programFile);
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
  ticked_.clear();
  for (const VersionItem& item : versions_) {
    if (item.selectable) ticked_.push_back(item.sectionNumber);
  }
}

void InstallSession::ReadMachineFacts() {
  SetWindows64Flag(Is64BitWindows());
  state_.systemFolder = Wow64SystemFolder(SystemFolder(), Windows64Flag());
  state_.windowsSystemFolder = SystemFolder();
  state_.programFolder = FolderOf(platform::ProgramFilePath());
}

void InstallSession::SetDefaultFolders() {
  state_.commonProgramsFolder = SpecialFolder(kCsidlCommonPrograms);
  std::string folder = RecordedInstallFolder(state_.product);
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
  state_.sharedFolder = SharedFolderOf(folder, state_.product);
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
  return request;
}

}  // namespace qlx::installer

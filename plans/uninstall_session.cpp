#include "plans/uninstall_session.h"

#include <algorithm>

#include "config/autocad_host.h"
#include "config/product_key.h"
#include "config/program_configuration.h"
#include "foundation/process_control.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "foundation/user_profiles.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace qlx::uninstaller {

void UninstallSession::ReadMachineFacts() {
  SetWindows64Flag(Is64BitWindows());
  TakeProgramFile(platform::ProgramFilePath());
  state_.systemFolder = Wow64SystemFolder(SystemFolder(), Windows64Flag());
}

void UninstallSession::AssumeMachine(const ProgramContext& context, const std::string& programFile) {
  static_cast<ProgramContext&>(state_) = context;
  TakeProgramFile(programFile);
}

void UninstallSession::TakeProgramFile(const std::string& programFile) {
  state_.programFolder = FolderOf(programFile);
  const std::string fileName = FileNameOf(programFile);
  state_.programStem = fileName.substr(0, fileName.rfind('.'));
}

std::string UninstallSession::ConfigurationPath() const {
  return state_.programFolder + "\\" + state_.programStem + ".ini";
}

bool UninstallSession::IsInstalledCopy() const {
  return !state_.product.productEnglishName.empty() &&
         platform::EqualsIgnoreCase(state_.programStem + ".exe", UninstallerFileName(state_.product));
}

engine::RunLog& UninstallSession::Log() {
  return log_.Open(ProductAndVersion(state_.product));
}

bool UninstallSession::LoadConfiguration() {
  const std::string configuration = ConfigurationPath();
  configurationLoaded_ = platform::PathExists(configuration) && !platform::IsDirectory(configuration);
  if (configurationLoaded_) ini_.SetPath(configuration);
  return configurationLoaded_;
}

void UninstallSession::ReadProductValues() {
  state_.product = ReadProductInfo(ini_);
  state_.titleStem = TitleStem(state_.product);
  state_.commonProgramsFolder = SpecialFolder(kCsidlCommonPrograms);
  state_.installFolder = RecordedInstallFolder(state_.product);
  state_.sharedFolder = SharedFolderOf(state_.installFolder, state_.product);
}

void UninstallSession::Detect() {
  DetectionInputs inputs;
  inputs.programValues = state_.Macros();
  inputs.productKeyPath = ProductKeyPath(state_.product);
  inputs.variant = kUninstallerDetection;
  TakeDetection(DetectPlatforms(ini_, inputs));
}

void UninstallSession::TakeDetection(DetectionResult detected) {
  configurationLoaded_ = true;
  versions_ = std::move(detected.items);
  ticked_.clear();
  for (const VersionItem& item : versions_) {
    if (item.selectable) ticked_.push_back(item.sectionNumber);
  }
}

void UninstallSession::SetTicked(std::vector<int> sections) {
  // Only listed versions can be ticked.
  ticked_.clear();
  for (const VersionItem& item : versions_) {
    if (std::find(sections.begin(), sections.end(), item.sectionNumber) != sections.end()) {
      ticked_.push_back(item.sectionNumber);
    }
  }
}

TicksVerdict UninstallSession::TakeTicks(std::vector<int> sections) {
  SetTicked(std::move(sections));
  if (!HasChoice()) return TicksVerdict::NothingTicked;
  if (IsProcessRunning(autocad::kProcessName)) return TicksVerdict::AutoCadRunning;
  return TicksVerdict::Remove;
}

bool UninstallSession::HasChoice() const { return !ticked_.empty(); }

bool UninstallSession::FullRemoval() const { return !configurationLoaded_ || IsFullRemoval(Listed()); }

std::vector<ListedVersion> UninstallSession::Listed() const {
  std::vector<ListedVersion> listed;
  for (const VersionItem& item : versions_) {
    const bool ticked = std::find(ticked_.begin(), ticked_.end(), item.sectionNumber) != ticked_.end();
    listed.push_back({item.sectionNumber, item.selectable, ticked});
  }
  return listed;
}

UninstallRequest MakeUninstallRequest(const UninstallSession& session) {
  const UninstallerState& state = session.State();
  UninstallRequest request;
  request.product = state.product;
  request.macros = state.Macros();
  request.commonProgramsFolder = state.commonProgramsFolder;
  request.versions = session.Listed();
  request.offlineUsers = OfflineUsers();
  return request;
}

}  // namespace qlx::uninstaller

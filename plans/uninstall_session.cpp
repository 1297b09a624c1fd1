#include "plans/uninstall_session.h"

#include <algorithm>

#include "config/product_key.h"
#include "config/program_configuration.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "foundation/user_profiles.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace qlx::uninstaller {

void UninstallSession::ReadMachineFacts() {
  SetWindows64Flag(Is64BitWindows());
  const std::string programFile = platform::ProgramFilePath();
  context_.programFolder = FolderOf(programFile);
  const std::string fileName = FileNameOf(programFile);
  // Cuts at the last dot: Remove.v2.exe gives Remove.v2. A name without a dot is kept whole, since
  // rfind then returns npos.
  context_.programStem = fileName.substr(0, fileName.rfind('.'));
  context_.systemFolder = Wow64SystemFolder(SystemFolder(), Windows64Flag());
}

std::string UninstallSession::ConfigurationPath() const {
  return context_.programFolder + "\\" + context_.programStem + ".ini";
}

bool UninstallSession::IsInstalledCopy() const {
  return !context_.product.productEnglishName.empty() &&
         platform::EqualsIgnoreCase(context_.programStem + ".exe", UninstallerFileName(context_.product));
}

engine::RunLog& UninstallSession::Log() {
  return log_.Open(ProductAndVersion(context_.product));
}

bool UninstallSession::LoadConfiguration() {
  const std::string configuration = ConfigurationPath();
  // The result is remembered because FullRemoval depends on it. A folder of that name does not
  // count as a configuration.
  configurationLoaded_ = platform::PathExists(configuration) && !platform::IsDirectory(configuration);
  if (configurationLoaded_) ini_.SetPath(configuration);
  return configurationLoaded_;
}

void UninstallSession::ReadProductValues() {
  context_.product = ReadProductInfo(ini_);
  context_.titleStem = TitleStem(context_.product);
  context_.commonProgramsFolder = SpecialFolder(kCsidlCommonPrograms);
  // The order matters: the recorded folder is looked up by the product, and the shared folder is
  // derived from both.
  context_.installFolder = RecordedInstallFolder(context_.product);
  context_.sharedFolder = SharedFolderOf(context_.installFolder, context_.product);
}

void UninstallSession::Detect() {
  DetectionInputs inputs;
  inputs.programValues = context_.Macros();
  inputs.productKeyPath = ProductKeyPath(context_.product);
  inputs.variant = kUninstallerDetection;
  TakeDetection(DetectPlatforms(ini_, inputs).items);
}

void UninstallSession::TakeDetection(std::vector<VersionItem> items) {
  // A list handed in directly counts as a loaded configuration; otherwise FullRemoval would answer
  // true whatever is ticked.
  configurationLoaded_ = true;
  versions_ = std::move(items);
  ticked_.clear();
  // One flag per item, including those that cannot be selected, keeps the indexes in step with the
  // version list.
  for (const VersionItem& item : versions_) ticked_.push_back(item.selectable);
}

void UninstallSession::SetTicked(const std::vector<int>& sections) {
  for (size_t i = 0; i < versions_.size(); ++i) {
    // With versions 4, 7 and 9, the sections {7} give false, true, false. Each flag is
    // overwritten, and numbers not in the list have no effect.
    ticked_[i] = std::find(sections.begin(), sections.end(), versions_[i].sectionNumber) != sections.end();
  }
}

bool UninstallSession::HasChoice() const { return std::find(ticked_.begin(), ticked_.end(), true) != ticked_.end(); }

// Without a configuration there is no version list to judge by, so the removal counts as full.
bool UninstallSession::FullRemoval() const { return !configurationLoaded_ || IsFullRemoval(Listed()); }

std::vector<ListedVersion> UninstallSession::Listed() const {
  std::vector<ListedVersion> listed;
  for (size_t i = 0; i < versions_.size(); ++i) {
    // A selectable item is passed on as an installed one, which is what makes it count in
    // IsFullRemoval.
    listed.push_back({versions_[i].sectionNumber, versions_[i].selectable, ticked_[i]});
  }
  return listed;
}

UninstallRequest MakeUninstallRequest(const UninstallSession& session) {
  const UninstallContext& context = session.Context();
  UninstallRequest request;
  request.product = context.product;
  request.macros = context.Macros();
  request.commonProgramsFolder = context.commonProgramsFolder;
  request.versions = session.Listed();
  request.offlineUsers = OfflineUsers();
  return request;
}

}  // namespace qlx::uninstaller

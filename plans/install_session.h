#pragma once
// One run of the installer: the configuration, the program context, detection's result
// and the user's choices, with the phases that need no page. The pages are views of it:
// they read it and push their choice on Next; an unattended run drives it alone.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/platform_detection.h"
#include "config/program_context.h"
#include "engine/runner.h"
#include "engine/session_log.h"
#include "foundation/ini_file.h"
#include "plans/folder_choice.h"
#include "plans/install_plan.h"

namespace qlx::installer {

struct InstallerState : ProgramContext {
  std::string windowsSystemFolder;  // as Windows reports it, for the file type verb
  bool alreadyInstalled = false;    // installed for at least one listed version
  bool anySelected = false;         // at least one version ticked
  // 64 bits so that a payload beyond 2 GB is neither negative nor zero.
  int64_t requiredBytes = 0;
};

class InstallSession {
 public:
  // Start-up: the 64-bit flag, the program folder, the configuration file beside the
  // program and the product identity. False, with nothing read, when the file is missing.
  bool LoadConfiguration();
  // Detection: the version list, and whether some version has the product already.
  void Detect();
  // Detection's result as the list shows it, the selectable versions ticked.
  void TakeDetection(DetectionResult detected);
  // The machine facts read after detection: the system folder as $(SysDirPth) has it.
  void ReadMachineFacts();
  // The install folder an earlier installation recorded, else the default one, and
  // the Start menu's Programs folder.
  void SetDefaultFolders();

  // The user's choices. Ticking measures the space the ticked versions need.
  void SetTicked(std::vector<int> sections);
  void SetInstallFolder(const std::string& folder);
  // The install folder a text settles to, and what the folder page shows for it.
  FolderChoice ChooseFolder(const std::string& text) const;
  // Runs a plan into the session's log, as the caller runs plans that show nothing.
  using PlanRun = std::function<engine::RunOutcome(const engine::Plan&)>;
  // Next on a chosen folder: refused, short of space or AutoCAD running; else the
  // folder is made through run when it is missing and, once it exists, taken as the
  // install folder.
  FolderAnswer TakeFolder(const FolderChoice& choice, const PlanRun& run);
  void SetUserInfo(const std::string& userName, const std::string& company);

  const InstallerState& State() const { return state_; }
  InstallerState& State() { return state_; }
  const IniFile& Ini() const { return ini_; }
  IniFile& Ini() { return ini_; }
  const std::vector<VersionItem>& Versions() const { return versions_; }
  // Platform sections of the ticked versions, in list order.
  const std::vector<int>& Ticked() const { return ticked_; }
  const std::string& UserName() const { return userName_; }
  const std::string& Company() const { return company_; }
  // The run's log, started by the first plan that runs: start-up, the install folder
  // and the installation write to one file.
  engine::RunLog& Log();
  // The log goes to this file (the /LOG switch); before anything is logged.
  void LogAt(const std::string& path) { log_.ChoosePath(path); }

 private:
  InstallerState state_;
  IniFile ini_;
  std::vector<VersionItem> versions_;
  std::vector<int> ticked_;
  std::string userName_;
  std::string company_;
  engine::SessionLog log_;
};

// What the installation will do, from the session's choices.
InstallRequest MakeInstallRequest(const InstallSession& session);

}  // namespace qlx::installer

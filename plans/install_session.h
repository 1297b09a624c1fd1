#pragma once
// One run of the installer: the configuration, the program context, detection's result
// and the user's choices, with start-up and every rule a choice is settled by. The pages
// are views of it: they read it and hand it their choice on Next, and it says what the
// choice comes to; the run without pages and the checker's dry run ask it the same way.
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
#include "plans/asker.h"
#include "plans/folder_choice.h"
#include "plans/install_plan.h"

namespace qlx::installer {

struct InstallerState : ProgramContext {
  std::string windowsSystemFolder;  // as Windows reports it, for the file type verb
  bool alreadyInstalled = false;    // installed for at least one listed version
  // 64 bits so that a payload beyond 2 GB is neither negative nor zero.
  int64_t requiredBytes = 0;
};

class InstallSession {
 public:
  // The wizard's start-up, every phase in order: the configuration and the product
  // identity, detection, the machine facts, then createPages, the button control and
  // the pre-install checks. The hidden pages are built while the list of running
  // processes is still being read, and the checks, which wait for that list, come last.
  // Messages and questions go to the asker; a refusal ends it.
  Ending StartUp(Asker& asker, const std::function<void()>& createPages);
  // The configuration (refused when it is missing), detection and the machine facts.
  Ending ReadConfigurationAndMachine(Asker& asker);
  // Administrator rights, AutoCAD closed, configured processes stopped, no older
  // release left, the default install folder, the source files present.
  Ending RunPreInstallChecks(Asker& asker);
  // The button control's plan, run into the log; a control that is not registered gets
  // its notice through the asker, and start-up goes on.
  void PutButtonControlInPlace(Asker& asker);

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

  // The user's choice: platform sections of the ticked versions, in list order.
  // Ticking measures the space they need.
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

  // What the run page's plan ended with, for the finish page (platform/exit_code.h).
  void SetFinishExitCode(int exitCode) { state_.finishExitCode = exitCode; }
  // Start-up on a machine described rather than read, as the checker's dry run plans
  // it: the configuration file and the program context the machine gives.
  void AssumeMachine(const std::string& configurationPath, const ProgramContext& context,
                     const std::string& windowsSystemFolder);

  // The session's state is read here and changed only through the methods above.
  const InstallerState& State() const { return state_; }
  const IniFile& Ini() const { return ini_; }
  const std::vector<VersionItem>& Versions() const { return versions_; }
  // Platform sections of the ticked versions, in list order.
  const std::vector<int>& Ticked() const { return ticked_; }
  // Some version is ticked.
  bool HasChoice() const { return !ticked_.empty(); }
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

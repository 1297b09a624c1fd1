#pragma once
// One run of the uninstaller: the configuration, the program context, detection's
// result and the user's ticks, with start-up and the rule the ticks are settled by. The
// pages are views of it; the run without pages and the checker's dry run ask it the
// same way.
#include <optional>
#include <string>
#include <vector>

#include "config/platform_detection.h"
#include "config/program_context.h"
#include "engine/session_log.h"
#include "foundation/ini_file.h"
#include "plans/asker.h"
#include "plans/startup_checks.h"
#include "plans/uninstall_plan.h"

namespace qlx::uninstaller {

// installFolder is "" when no installation is recorded.
struct UninstallerState : ProgramContext {
  std::string programStem;  // the program's file name without extension
};

// What Next on the ticks comes to, in the order it is checked.
enum class TicksVerdict {
  NothingTicked,   // no removal: the finish removes what a full removal removes
  AutoCadRunning,  // started while the page waited: the removal must not run beneath it
  Remove,
};

class UninstallSession {
 public:
  // Start-up before any page: one copy at a time, administrator rights, AutoCAD closed,
  // the machine facts, then, with the configuration, the configured processes stopped,
  // the product values and detection. Refusals go to the asker.
  Ending StartUp(OneCopyAtATime& oneCopy, Asker& asker);
  // Own folder and file name, the system folder; the 64-bit flag first.
  void ReadMachineFacts();
  // The configuration file beside the program. False when it is missing: nothing can
  // be chosen and everything the finish removes goes.
  bool LoadConfiguration();
  // The product identity, the title, the common Programs folder and the recorded
  // install and shared folders.
  void ReadProductValues();
  // One item per complete platform section; only a version the product is installed
  // for is selectable, and those start ticked.
  void Detect();
  // Detection's result as the list shows it, the selectable versions ticked.
  void TakeDetection(DetectionResult detected);

  // The user's choice: platform sections of the ticked versions, in list order.
  void SetTicked(std::vector<int> sections);
  // Next on the version page, or the run without pages once /VERSIONS is read.
  TicksVerdict TakeTicks(std::vector<int> sections);

  // Some version is ticked.
  bool HasChoice() const;
  // Nothing installed stays: the shared parts, the uninstall entry, the configuration
  // file and the program itself go too.
  bool FullRemoval() const;
  // Every listed version with its state, in list order.
  std::vector<ListedVersion> Listed() const;

  // What the run page's plan ended with, for the finish page (platform/exit_code.h).
  void SetFinishExitCode(int exitCode) { state_.finishExitCode = exitCode; }
  // Start-up on a machine described rather than read, as the checker's dry run plans
  // it: the program context the machine gives, and the program's own file.
  void AssumeMachine(const ProgramContext& context, const std::string& programFile);

  // The session's state is read here and changed only through the methods above.
  const UninstallerState& State() const { return state_; }
  const IniFile& Ini() const { return ini_; }
  const std::vector<VersionItem>& Versions() const { return versions_; }
  // Platform sections of the ticked versions, in list order.
  const std::vector<int>& Ticked() const { return ticked_; }
  bool ConfigurationLoaded() const { return configurationLoaded_; }
  // Own folder + "\" + program stem + ".ini".
  std::string ConfigurationPath() const;
  // The program is the copy an installation made: its file has the name the
  // installation gives the uninstaller (English name + version + "Uninstall.exe"). Only
  // that copy removes itself; a setup package's Uninstall.exe, or one without a
  // configuration, knows no installation of its own and deletes nothing of its folder.
  bool IsInstalledCopy() const;
  // The run's log, started by the first plan that runs: the removal and the finish
  // write to one file.
  engine::RunLog& Log();
  // The log goes to this file (the /LOG switch); before anything is logged.
  void LogAt(const std::string& path) { log_.ChoosePath(path); }

 private:
  // Own folder and file name without extension.
  void TakeProgramFile(const std::string& programFile);

  UninstallerState state_;
  IniFile ini_;
  bool configurationLoaded_ = false;
  std::vector<VersionItem> versions_;
  std::vector<int> ticked_;
  engine::SessionLog log_;
};

// What the removal will do, from the session's ticks.
UninstallRequest MakeUninstallRequest(const UninstallSession& session);

}  // namespace qlx::uninstaller

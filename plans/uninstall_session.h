#pragma once
// One run of the uninstaller: the configuration, the program context, detection's
// result and the user's ticks, with the phases that need no page. The pages are views
// of it; an unattended run drives it alone.
#include <optional>
#include <string>
#include <vector>

#include "config/platform_detection.h"
#include "config/program_context.h"
#include "engine/session_log.h"
#include "foundation/ini_file.h"
#include "plans/uninstall_plan.h"

namespace qlx::uninstaller {

// installFolder is "" when no installation is recorded.
struct UninstallContext : ProgramContext {
  std::string programStem;  // the program's file name without extension
};

class UninstallSession {
 public:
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
  // Detection's items as the list shows them, the selectable ones ticked.
  void TakeDetection(std::vector<VersionItem> items);

  // Platform sections of the ticked items, in list order.
  void SetTicked(const std::vector<int>& sections);

  // Some version is ticked.
  bool HasChoice() const;
  // Nothing installed stays: the shared parts, the uninstall entry, the configuration
  // file and the program itself go too.
  bool FullRemoval() const;
  // Every listed version with its state, in list order.
  std::vector<ListedVersion> Listed() const;

  const UninstallContext& Context() const { return context_; }
  UninstallContext& Context() { return context_; }
  const IniFile& Ini() const { return ini_; }
  IniFile& Ini() { return ini_; }
  const std::vector<VersionItem>& Versions() const { return versions_; }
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
  UninstallContext context_;
  IniFile ini_;
  bool configurationLoaded_ = false;
  std::vector<VersionItem> versions_;
  std::vector<bool> ticked_;  // one per item
  engine::SessionLog log_;
};

// What the removal will do, from the session's ticks.
UninstallRequest MakeUninstallRequest(const UninstallSession& session);

}  // namespace qlx::uninstaller

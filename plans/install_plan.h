#pragma once
// The installation as a plan: what the progress page shows and does, in order, for the
// ticked AutoCAD versions. Planning reads the configuration only; nothing is touched.
#include <cstdint>
#include <string>
#include <vector>

#include "config/macros.h"
#include "config/product_info.h"
#include "engine/plan.h"
#include "foundation/ini_file.h"
#include "foundation/user_profiles.h"

namespace qlx::installer {

struct InstallRequest {
  ProductInfo product;
  // Product name and the folders; its platform values are whatever the earlier pages
  // left, which is what the macros of the common entries see.
  MacroValues macros;
  std::string windowsSystemFolder;   // as Windows reports it, for the file type verb
  std::string commonProgramsFolder;  // all-users Start menu Programs
  std::string installerPath;         // the running installer: the uninstall entry's repair starts it
  bool alreadyInstalled = false;     // the common steps were done by an earlier run
  std::vector<int> tickedSections;   // platform sections of the ticked items, list order
  std::string userName;
  std::string company;
  int64_t requiredBytes = 0;
  // Users with a profile on disk who are not logged on: their hives are mounted one
  // at a time for their steps.
  std::vector<OfflineUser> offlineUsers;
};

engine::Plan PlanInstallation(const IniFile& ini, const InstallRequest& request);

}  // namespace qlx::installer

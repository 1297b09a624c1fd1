#pragma once
// The removal as a plan: per ticked AutoCAD version its product folder, profile entries
// and install marker, then, when no installed version stays, what the versions shared.
#include <string>
#include <vector>

#include "config/macros.h"
#include "config/product_info.h"
#include "engine/plan.h"
#include "foundation/ini_file.h"
#include "foundation/user_profiles.h"

namespace qlx::uninstaller {

// One item of the version list.
struct ListedVersion {
  int section = 0;         // its platform section
  bool installed = false;  // listed without a status suffix
  bool ticked = false;
};

struct UninstallRequest {
  ProductInfo product;
  MacroValues macros;  // product name and folders; the platform values are filled per version
  std::string commonProgramsFolder;
  std::vector<ListedVersion> versions;  // in list order
  // Users with a profile on disk who are not logged on, cleaned one at a time.
  std::vector<OfflineUser> offlineUsers;
};

// True when every installed version is ticked: the shared parts go too.
bool IsFullRemoval(const std::vector<ListedVersion>& versions);

engine::Plan PlanUninstallation(const IniFile& ini, const UninstallRequest& request);

// The series folder above an install folder: the install folder without its trailing
// "\" + English name + version; "" when it does not end so.
std::string SeriesFolderOf(const std::string& installFolder, const ProductInfo& product);

}  // namespace qlx::uninstaller

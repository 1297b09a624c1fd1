#include "plans/uninstall_plan.h"

#include <algorithm>

#include "config/autocad_host.h"
#include "config/config_lists.h"
#include "config/numbered_list.h"
#include "config/platform_entry.h"
#include "config/profile_sync_records.h"
#include "config/product_key.h"
#include "foundation/registry_ops.h"
#include "platform/text.h"

namespace qlx::uninstaller {

namespace {

using engine::ActionStep;
using engine::HeadingText;
using engine::Plan;
using engine::ShowStep;
using engine::Step;
using platform::RegRoot;

std::string ComparablePath(const std::string& path) {
  std::string text = platform::AsciiUpper(path);
  while (!text.empty() && text.back() == '\\') text.pop_back();
  return text;
}

// Ignoring case and trailing backslashes, at a backslash boundary: C:\A holds C:\A\B,
// not C:\AB. An empty path is no folder.
bool IsSameOrInside(const std::string& path, const std::string& folder) {
  const std::string inner = ComparablePath(path);
  const std::string outer = ComparablePath(folder);
  if (inner.empty() || outer.empty()) return false;
  // The size test comes first so that the index after the prefix is valid. With the outer path
  // C:\A, four characters long, C:\A\B has a backslash at index 4 and matches, while C:\AB has a B
  // there and does not.
  return inner == outer || (inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 &&
                            inner[outer.size()] == '\\');
}

bool OneHoldsTheOther(const std::string& a, const std::string& b) {
  return IsSameOrInside(a, b) || IsSameOrInside(b, a);
}

// user: the mounted hive of one user who is not logged on, "" for every user.
engine::RemoveProfileFolder RemoveFolder(engine::FolderList list, const lists::ProfileFolderEntry& e,
                                         const std::string& user = {}) {
  return {list, e.hive, e.profilesKey, e.listName, e.folder, e.view, user};
}

class UninstallPlanner {
 public:
  UninstallPlanner(const IniFile& ini, const UninstallRequest& request)
      : ini_(ini), request_(request), full_(IsFullRemoval(request.versions)) {}

  Plan Build() {
    Step stopAnimation = ShowStep(0);
    stopAnimation.animation = false;
    plan_.push_back(stopAnimation);
    if (full_) PlanSyncProgramRemoval();
    for (const ListedVersion& version : request_.versions) {
      if (version.ticked && !PlanVersion(version.section)) break;
    }
    if (full_) PlanSharedRemoval();
    return std::move(plan_);
  }

 private:
  PlatformSection Section(int number) const { return ReadPlatformSection(ini_, number, request_.macros); }

  // In a partial removal what stays installed keeps its files: a folder that is, holds
  // or lies inside a staying version's folder or the shared folder stays, and so does
  // one that is or holds the install folder (the versions' own folders lie inside it).
  bool FolderStillUsed(const std::string& folder) const {
    // Nothing stays after a full removal, so no folder needs protecting.
    if (full_) return false;
    // This test runs one way only. With the install folder D:\P\X, the folders D:\P and D:\P\X are
    // kept, while D:\P\X\2008 may go; testing both ways would keep every version's own folder.
    if (IsSameOrInside(request_.macros.installFolder, folder)) return true;
    if (OneHoldsTheOther(folder, request_.macros.sharedFolder)) return true;
    return std::any_of(request_.versions.begin(), request_.versions.end(), [&](const ListedVersion& v) {
      // Each staying version's section is read afresh to get its folder, and an empty folder there
      // never matches.
      return v.installed && !v.ticked && OneHoldsTheOther(folder, Section(v.section).productFolder);
    });
  }

  bool PlanVersion(int section) {
    const PlatformSection platform = Section(section);
    const PlatformEntry& entry = platform.entry;
    if (entry.platformName.empty()) return false;
    Step heading = ShowStep(10);
    heading.heading =
        HeadingText("正在为" + entry.platformName + "卸载" + ProductAndVersion(request_.product) + "。");
    plan_.push_back(heading);
    if (entry.platformSystem.empty() || entry.platformLanguage.empty() || entry.productPath.empty()) return true;
    plan_.push_back(ShowStep(std::nullopt, "正在删除产品文件夹......"));
    if (!FolderStillUsed(platform.productFolder)) plan_.push_back(ActionStep(engine::RemovePath{platform.productFolder}, true));
    plan_.push_back(ShowStep(20));
    if (entry.registryKeyText.empty()) return true;
    plan_.push_back(ShowStep(30, "正在删除CAD环境变量......"));
    PlanProfiles(section, platform.macros);
    plan_.push_back(ShowStep(90, "正在删除注册信息......"));
    const std::string marker = InstallMarkerName(entry.platformSystem, entry.platformName, entry.platformLanguage);
    const std::string productKey = ProductKeyPath(request_.product);
    plan_.push_back(ActionStep(engine::DeleteKey{RegRoot::LocalMachine, SyncRecordKeyPath(productKey, marker), kRecordsView}));
    plan_.push_back(ActionStep(engine::DeleteValue{RegRoot::LocalMachine, productKey, marker, kRecordsView}));
    plan_.push_back(ShowStep(100));
    return true;
  }

  void PlanProfiles(int section, const MacroValues& macros) {
    const std::vector<lists::ProfileFolderEntry> support = lists::ReadSupportPaths(ini_, section, macros);
    const std::vector<lists::ProfileFolderEntry> trusted = lists::ReadTrustedPaths(ini_, section, macros);
    const std::vector<lists::MenuGroupEntry> menuGroups = lists::ReadMenuGroups(ini_, section, macros);
    for (const auto& e : support) plan_.push_back(ActionStep(RemoveFolder(engine::FolderList::SupportPath, e)));
    plan_.push_back(ShowStep(50));
    for (const auto& e : trusted) plan_.push_back(ActionStep(RemoveFolder(engine::FolderList::TrustedPath, e)));
    plan_.push_back(ShowStep(70));
    for (const lists::StartupKeyEntry& e : lists::ReadStartupKeysToDelete(ini_, section, macros)) {
      plan_.push_back(ActionStep(engine::RemoveStartupKey{e.hive, e.key, e.view}));
    }
    plan_.push_back(ShowStep(90));
    for (const auto& e : menuGroups) plan_.push_back(ActionStep(MenuGroupStep(e)));
    PlanOfflineUsers(support, trusted, menuGroups);
  }

  static engine::RemoveMenuGroup MenuGroupStep(const lists::MenuGroupEntry& e, const std::string& user = {}) {
    return {e.hive, e.profilesKey, e.valuePrefix, e.group, e.view, user};
  }

  template <typename Entry>
  static bool ForEveryUser(const Entry& e) { return e.hive == RegRoot::Users; }

  // Each user who is not logged on: the hive mounted, that user's entries, unmounted.
  void PlanOfflineUsers(const std::vector<lists::ProfileFolderEntry>& support,
                        const std::vector<lists::ProfileFolderEntry>& trusted,
                        const std::vector<lists::MenuGroupEntry>& menuGroups) {
    const auto anyIn = [](const auto& entries) {
      return std::any_of(entries.begin(), entries.end(), [](const auto& e) { return ForEveryUser(e); });
    };
    if (!anyIn(support) && !anyIn(trusted) && !anyIn(menuGroups)) return;
    for (const OfflineUser& user : request_.offlineUsers) {
      const std::string mount = MountNameFor(user.sid);
      plan_.push_back(ActionStep(engine::MountUserHive{user.sid, user.hiveFile, mount}));
      for (const auto& e : support) {
        if (ForEveryUser(e)) plan_.push_back(ActionStep(RemoveFolder(engine::FolderList::SupportPath, e, mount)));
      }
      for (const auto& e : trusted) {
        if (ForEveryUser(e)) plan_.push_back(ActionStep(RemoveFolder(engine::FolderList::TrustedPath, e, mount)));
      }
      for (const auto& e : menuGroups) {
        if (ForEveryUser(e)) plan_.push_back(ActionStep(MenuGroupStep(e, mount)));
      }
      plan_.push_back(ActionStep(engine::UnmountUserHive{user.sid, mount}, true));
    }
  }

  // First of all, so no logon adds back what this removal takes out.
  void PlanSyncProgramRemoval() {
    const ProductInfo& product = request_.product;
    plan_.push_back(ActionStep(engine::DeleteValue{RegRoot::LocalMachine, kRunKeyPath, RunValueName(product), kRunKeyView}));
    plan_.push_back(ActionStep(engine::RemoveFile{request_.macros.systemFolder + "\\" + SyncProgramFileName(product)}));
  }

  void PlanSharedRemoval() {
    const ProductInfo& product = request_.product;
    const std::string& installFolder = request_.macros.installFolder;
    plan_.push_back(ShowStep(std::nullopt, "正在删除安装文件夹..."));
    Step startAnimation;
    startAnimation.animation = true;
    plan_.push_back(startAnimation);
    if (!installFolder.empty()) plan_.push_back(ActionStep(engine::RemovePath{installFolder}, true));
    Step stopAnimation;
    stopAnimation.animation = false;
    plan_.push_back(stopAnimation);
    const std::string seriesPrograms = request_.commonProgramsFolder + "\\" + product.seriesName;
    plan_.push_back(ShowStep(50, "正在删除快捷方式..."));
    plan_.push_back(ActionStep(engine::RemovePath{seriesPrograms + "\\" + product.productEnglishName}));
    plan_.push_back(ShowStep(80, "正在删除注册表键值..."));
    plan_.push_back(
        ActionStep(engine::DeleteKey{RegRoot::LocalMachine, SyncRecordsKeyPath(ProductKeyPath(product)), kRecordsView}));
    plan_.push_back(ActionStep(engine::DeleteKey{RegRoot::LocalMachine, ProductKeyPath(product), kRecordsView}));
    plan_.push_back(ActionStep(engine::RemoveSeriesLeftovers{SeriesKeyPath(product), seriesPrograms,
                                                      SeriesFolderOf(installFolder, product)}));
    plan_.push_back(ShowStep(100));
  }

  const IniFile& ini_;
  const UninstallRequest& request_;
  // Fixed at construction, so that the folder check and the shared phase cannot disagree within
  // one plan.
  const bool full_;
  Plan plan_;
};

}  // namespace

bool IsFullRemoval(const std::vector<ListedVersion>& versions) {
  // Items that are not installed have no say: one installed and ticked beside one not installed is
  // full, while an installed one left unticked makes it partial. An empty list counts as full.
  return std::none_of(versions.begin(), versions.end(),
                      [](const ListedVersion& v) { return v.installed && !v.ticked; });
}

std::string SeriesFolderOf(const std::string& installFolder, const ProductInfo& product) {
  const std::string tail = "\\" + ProductAndVersion(product);
  // If the name and version read Pipe5.0, the tail has 8 characters and D:\Series\Pipe5.0 gives
  // D:\Series. The comparison is exact, so different case or a trailing backslash gives an empty
  // text, as does a path that is nothing but the tail.
  if (installFolder.size() <= tail.size() ||
      installFolder.compare(installFolder.size() - tail.size(), tail.size(), tail) != 0) {
    return "";
  }
  return installFolder.substr(0, installFolder.size() - tail.size());
}

Plan PlanUninstallation(const IniFile& ini, const UninstallRequest& request) {
  return UninstallPlanner(ini, request).Build();
}

}  // namespace qlx::uninstaller

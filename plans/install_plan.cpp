#include "plans/install_plan.h"

#include <algorithm>

#include "config/autocad_host.h"
#include "config/config_lists.h"
#include "config/numbered_list.h"
#include "config/platform_entry.h"
#include "config/profile_sync_records.h"
#include "config/product_key.h"
#include "foundation/registry_ops.h"

namespace qlx::installer {

namespace {

using engine::ActionStep;
using engine::HeadingText;
using engine::Plan;
using engine::ShowStep;
using engine::Step;
using platform::RegRoot;

// The parts of the plan whose failure keeps a version's marker from being written: the
// common steps, and each version's own steps, named by its platform section (0-500).
constexpr int kCommonPart = -1;

void WriteRecord(Plan& plan, const std::string& key, const std::string& name, const std::string& data) {
  plan.push_back(ActionStep(engine::WriteString{RegRoot::LocalMachine, key, name, data, kRecordsView}));
}

void WriteRecordNumber(Plan& plan, const std::string& key, const std::string& name, int32_t data) {
  plan.push_back(ActionStep(engine::WriteDword{RegRoot::LocalMachine, key, name, data, kRecordsView}));
}

// user: the mounted hive of one user who is not logged on, "" for every user.
engine::AddProfileFolder AddFolder(engine::FolderList list, const lists::ProfileFolderEntry& e,
                                   const std::string& user = {}) {
  return {list, e.hive, e.profilesKey, e.listName, e.folder, e.view, user};
}

class InstallPlanner {
 public:
  // Both arguments are kept by reference and must outlive the planner; PlanInstallation meets this
  // by using it as a temporary within one expression.
  InstallPlanner(const IniFile& ini, const InstallRequest& request) : ini_(ini), request_(request) {}

  Plan Build() {
    Step heading;
    heading.heading = HeadingText("正在安装" + ProductAndVersion(request_.product) + "。");
    heading.yield = true;
    plan_.push_back(heading);
    if (request_.tickedSections.empty()) return std::move(plan_);
    if (!request_.alreadyInstalled) PlanCommonSteps();
    plan_.push_back(ShowStep(0));
    for (int section : request_.tickedSections) {
      if (!PlanVersion(section)) break;
    }
    PlanDisplayVersion();
    return std::move(plan_);
  }

 private:
  void PlanCommonSteps() {
    const MacroValues& macros = request_.macros;
    Step begin = ShowStep(10, "正在复制公共文件...");
    begin.beginsPart = kCommonPart;
    plan_.push_back(begin);
    for (const lists::FileCopyEntry& file : lists::ReadCommonFiles(ini_, macros)) {
      plan_.push_back(ActionStep(engine::CopyCommonItem{file.source, file.destination}));
    }
    plan_.push_back(ShowStep(20, "正在注册控件..."));
    for (const lists::FileCopyEntry& control : lists::ReadControls(ini_, macros)) {
      plan_.push_back(ActionStep(engine::CopyFile{control.source, control.destination}));
      plan_.push_back(ActionStep(engine::RegisterControl{control.destination}, true));
    }
    plan_.push_back(ShowStep(35, "正在注册文件类型..."));
    for (const FileTypeEntry& type : lists::ReadFileTypes(ini_, macros)) {
      plan_.push_back(ActionStep(engine::RegisterFileType{request_.windowsSystemFolder, type.extension, type.typeName,
                                                          type.description, type.icon, type.verbCaption},
                                 true));
    }
    plan_.push_back(ShowStep(45, "正在写入键值..."));
    PlanProductKey();
    plan_.push_back(ShowStep(65));
    PlanUninstallEntry();
    PlanSyncProgram();
    plan_.push_back(ShowStep(85, "正在创建快捷方式..."));
    PlanShortcuts();
  }

  // Belongs to the common steps, so a later run that only adds a version leaves the recorded
  // install folder, user name and company as the first run wrote them.
  void PlanProductKey() {
    const std::string key = ProductKeyPath(request_.product);
    // The key step goes in first, so the key is there when the values below are written into it.
    plan_.push_back(ActionStep(engine::CreateKey{RegRoot::LocalMachine, key, kRecordsView}));
    WriteRecord(plan_, key, kValueVersion, request_.product.productVersion);
    WriteRecord(plan_, key, kValueInstallPath, request_.macros.installFolder);
    WriteRecord(plan_, key, kValueUserName, request_.userName);
    WriteRecord(plan_, key, kValueCompany, request_.company);
  }

  // Beyond the two values Windows needs to list and run the uninstaller, the ones
  // Programs and Features shows and administrators' inventory tools read.
  void PlanUninstallEntry() {
    const ProductInfo& product = request_.product;
    const std::string key = UninstallEntryPath(product);
    const std::string uninstaller = request_.macros.systemFolder + "\\" + UninstallerFileName(product);
    // Both commands are command lines Windows runs: quoted, so that a blank in the path
    // cannot make it start "C:\Program.exe" instead.
    const std::string command = "\"" + uninstaller + "\"";
    plan_.push_back(ActionStep(engine::CreateKey{RegRoot::LocalMachine, key, kRecordsView}));
    WriteRecord(plan_, key, "DisplayName", TitleStem(product));
    WriteRecord(plan_, key, "UninstallString", command);
    WriteRecord(plan_, key, "QuietUninstallString", command + " /VERYSILENT");
    WriteRecord(plan_, key, "Publisher", product.companyChineseName);
    WriteRecord(plan_, key, "InstallLocation", request_.macros.installFolder);
    WriteRecord(plan_, key, "URLInfoAbout", product.companyWebAddress);
    WriteRecord(plan_, key, "DisplayIcon", uninstaller);
    WriteRecordNumber(plan_, key, "EstimatedSize", static_cast<int32_t>(request_.requiredBytes / 1024));
    // Programs and Features offers "Change" for an entry Windows Installer did not write
    // and runs ModifyPath for it: a repair by the installer of the setup folder the
    // product came from, which holds the payload (Repair itself is Windows Installer's).
    WriteRecord(plan_, key, "ModifyPath", "\"" + request_.installerPath + "\" /REPAIR");
  }

  // Deployment tools detect the product by the uninstall entry's DisplayVersion: it is
  // written last, and only when every step of this run went through, so that a partial
  // installation is not taken for a done one and the tool runs the installer again.
  void PlanDisplayVersion() {
    Step version = ActionStep(engine::WriteString{RegRoot::LocalMachine, UninstallEntryPath(request_.product),
                                                  "DisplayVersion", request_.product.productVersion, kRecordsView});
    version.needsCleanParts = request_.tickedSections;
    version.needsCleanParts.push_back(kCommonPart);
    plan_.push_back(version);
  }

  // Profiles AutoCAD makes after this run get the version's folders at their user's
  // next logon, from the program the Run value starts.
  void PlanSyncProgram() {
    const ProductInfo& product = request_.product;
    const std::string program = request_.macros.systemFolder + "\\" + SyncProgramFileName(product);
    plan_.push_back(
        ActionStep(engine::CopyFile{request_.macros.programFolder + "\\" + kSyncProgramSourceName, program}));
    plan_.push_back(ActionStep(engine::CreateKey{RegRoot::LocalMachine, kRunKeyPath, kRunKeyView}));
    plan_.push_back(ActionStep(engine::WriteString{RegRoot::LocalMachine, kRunKeyPath, RunValueName(product),
                                                   SyncCommandLine(program, product), kRunKeyView}));
  }

  void PlanShortcuts() {
    const ProductInfo& product = request_.product;
    const std::string folder =
        request_.commonProgramsFolder + "\\" + product.seriesName + "\\" + product.productEnglishName;
    plan_.push_back(ActionStep(engine::CreateFolder{folder}));
    for (const lists::ShortcutEntry& shortcut : lists::ReadShortcuts(ini_, request_.macros)) {
      plan_.push_back(ActionStep(engine::CreateShortcut{folder, shortcut.name, shortcut.target, shortcut.icon}, true));
    }
  }

  // False when the section has no platform name, which ends the per-version phase.
  bool PlanVersion(int section) {
    const PlatformSection platform = ReadPlatformSection(ini_, section, request_.macros);
    const PlatformEntry& entry = platform.entry;
    if (entry.platformName.empty()) return false;
    Step heading = ShowStep(10);
    heading.heading =
        HeadingText("正在为" + entry.platformName + "安装" + ProductAndVersion(request_.product) + "。");
    heading.beginsPart = section;
    plan_.push_back(heading);
    if (entry.platformSystem.empty() || entry.platformLanguage.empty()) return true;
    if (entry.productPath.empty() || !platform.productFolders) return true;
    plan_.push_back(ActionStep(
        engine::CopyFolderContents{platform.productFolders->source, platform.productFolders->destination}));
    plan_.push_back(ShowStep(20));
    if (entry.registryKeyText.empty() || !platform.cadLocation) return true;
    plan_.push_back(ShowStep(30));
    PlanProfiles(platform);
    plan_.push_back(ShowStep(90, "正在写入注册信息......"));
    // Only once everything before it went through: a version copied or registered in
    // part stays unmarked, so the next run offers it again and completes it.
    Step marker = ActionStep(engine::WriteString{RegRoot::LocalMachine, ProductKeyPath(request_.product),
                                                 InstallMarkerName(entry.platformSystem, entry.platformName,
                                                                   entry.platformLanguage),
                                                 kInstallMarkerSet, kRecordsView});
    marker.needsCleanParts = {kCommonPart, section};
    plan_.push_back(marker);
    plan_.push_back(ShowStep(100));
    return true;
  }

  void PlanProfiles(const PlatformSection& platform) {
    const int section = platform.entry.number;
    const MacroValues& macros = platform.macros;
    const std::vector<lists::ProfileFolderEntry> support = lists::ReadSupportPaths(ini_, section, macros);
    const std::vector<lists::ProfileFolderEntry> trusted = lists::ReadTrustedPaths(ini_, section, macros);
    for (const auto& e : support) plan_.push_back(ActionStep(AddFolder(engine::FolderList::SupportPath, e)));
    plan_.push_back(ShowStep(50));
    for (const auto& e : trusted) plan_.push_back(ActionStep(AddFolder(engine::FolderList::TrustedPath, e)));
    plan_.push_back(ShowStep(70));
    for (const lists::StartupModuleEntry& e : lists::ReadStartupModules(ini_, section, macros)) {
      plan_.push_back(ActionStep(engine::AddStartup{e.hive, e.key, e.module, e.view, platform.Is2000i(),
                                                    request_.product.productEnglishName}));
    }
    PlanOfflineUsers(support, trusted);
    PlanSyncRecord(platform, support, trusted);
  }

  static bool ForEveryUser(const lists::ProfileFolderEntry& e) { return e.hive == RegRoot::Users; }

  // Each user who is not logged on: the hive mounted, that user's entries, unmounted.
  void PlanOfflineUsers(const std::vector<lists::ProfileFolderEntry>& support,
                        const std::vector<lists::ProfileFolderEntry>& trusted) {
    const bool anyForUsers = std::any_of(support.begin(), support.end(), ForEveryUser) ||
                             std::any_of(trusted.begin(), trusted.end(), ForEveryUser);
    if (!anyForUsers) return;
    for (const OfflineUser& user : request_.offlineUsers) {
      const std::string mount = MountNameFor(user.sid);
      plan_.push_back(ActionStep(engine::MountUserHive{user.sid, user.hiveFile, mount}));
      for (const auto& e : support) {
        if (ForEveryUser(e)) plan_.push_back(ActionStep(AddFolder(engine::FolderList::SupportPath, e, mount)));
      }
      for (const auto& e : trusted) {
        if (ForEveryUser(e)) plan_.push_back(ActionStep(AddFolder(engine::FolderList::TrustedPath, e, mount)));
      }
      plan_.push_back(ActionStep(engine::UnmountUserHive{user.sid, mount}, true));
    }
  }

  // What the logon sync program gives the version's profiles made later: the record
  // of an earlier installation of the version is replaced whole.
  void PlanSyncRecord(const PlatformSection& platform, const std::vector<lists::ProfileFolderEntry>& support,
                      const std::vector<lists::ProfileFolderEntry>& trusted) {
    const PlatformEntry& entry = platform.entry;
    const std::string key = SyncRecordKeyPath(
        ProductKeyPath(request_.product),
        InstallMarkerName(entry.platformSystem, entry.platformName, entry.platformLanguage));
    plan_.push_back(ActionStep(engine::DeleteKey{RegRoot::LocalMachine, key, kRecordsView}));
    plan_.push_back(ActionStep(engine::CreateKey{RegRoot::LocalMachine, key, kRecordsView}));
    WriteRecord(plan_, key, kSyncValueFolder, platform.productFolders->destination);
    RecordSyncedFolders(key, SyncedList::SupportPath, support);
    RecordSyncedFolders(key, SyncedList::TrustedPath, trusted);
  }

  void RecordSyncedFolders(const std::string& key, SyncedList list,
                           const std::vector<lists::ProfileFolderEntry>& entries) {
    int number = 0;
    for (const auto& e : entries) {
      const std::string text = SyncedFolderText({list, e.profilesKey, e.listName, e.folder});
      // Longer than any key path and folder together: nothing AutoCAD could read.
      if (!ForEveryUser(e) || text.size() > kExpandedLengthLimit) continue;
      WriteRecord(plan_, key, SyncedFolderValueName(list, number++), text);
    }
  }

  const IniFile& ini_;
  const InstallRequest& request_;
  Plan plan_;
};

}  // namespace

Plan PlanInstallation(const IniFile& ini, const InstallRequest& request) {
  return InstallPlanner(ini, request).Build();
}

}  // namespace qlx::installer

#include "plans/install_plan.h"

#include "config/autocad_host.h"
#include "config/config_lists.h"
#include "config/numbered_list.h"
#include "config/platform_entry.h"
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

void WriteRecord(Plan& plan, const std::string& key, const std::string& name, const std::string& data) {
  plan.push_back(ActionStep(engine::WriteString{RegRoot::LocalMachine, key, name, data, kRecordsView}));
}

void WriteRecordNumber(Plan& plan, const std::string& key, const std::string& name, int32_t data) {
  plan.push_back(ActionStep(engine::WriteDword{RegRoot::LocalMachine, key, name, data, kRecordsView}));
}

engine::AddProfileFolder AddFolder(engine::FolderList list, const lists::ProfileFolderEntry& e) {
  return {list, e.hive, e.profilesKey, e.listName, e.folder, e.view};
}

class InstallPlanner {
 public:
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
    return std::move(plan_);
  }

 private:
  void PlanCommonSteps() {
    const MacroValues& macros = request_.macros;
    plan_.push_back(ShowStep(10, "正在复制公共文件..."));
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
    plan_.push_back(ShowStep(85, "正在创建快捷方式..."));
    PlanShortcuts();
  }

  void PlanProductKey() {
    const std::string key = ProductKeyPath(request_.product);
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
    plan_.push_back(ActionStep(engine::CreateKey{RegRoot::LocalMachine, key, kRecordsView}));
    WriteRecord(plan_, key, "DisplayName", TitleStem(product));
    WriteRecord(plan_, key, "UninstallString", uninstaller);
    WriteRecord(plan_, key, "QuietUninstallString", "\"" + uninstaller + "\" /VERYSILENT");
    WriteRecord(plan_, key, "DisplayVersion", product.productVersion);
    WriteRecord(plan_, key, "Publisher", product.companyChineseName);
    WriteRecord(plan_, key, "InstallLocation", request_.macros.installFolder);
    WriteRecord(plan_, key, "URLInfoAbout", product.companyWebAddress);
    WriteRecord(plan_, key, "DisplayIcon", uninstaller);
    WriteRecordNumber(plan_, key, "EstimatedSize", static_cast<int32_t>(request_.requiredBytes / 1024));
    WriteRecordNumber(plan_, key, "NoModify", 1);
    WriteRecordNumber(plan_, key, "NoRepair", 1);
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
    WriteRecord(plan_, ProductKeyPath(request_.product),
                InstallMarkerName(entry.platformSystem, entry.platformName, entry.platformLanguage),
                kInstallMarkerSet);
    plan_.push_back(ShowStep(100));
    return true;
  }

  void PlanProfiles(const PlatformSection& platform) {
    const int section = platform.entry.number;
    const MacroValues& macros = platform.macros;
    for (const lists::ProfileFolderEntry& e : lists::ReadSupportPaths(ini_, section, macros)) {
      plan_.push_back(ActionStep(AddFolder(engine::FolderList::SupportPath, e)));
    }
    plan_.push_back(ShowStep(50));
    for (const lists::ProfileFolderEntry& e : lists::ReadTrustedPaths(ini_, section, macros)) {
      plan_.push_back(ActionStep(AddFolder(engine::FolderList::TrustedPath, e)));
    }
    plan_.push_back(ShowStep(70));
    for (const lists::StartupModuleEntry& e : lists::ReadStartupModules(ini_, section, macros)) {
      plan_.push_back(ActionStep(engine::AddStartup{e.hive, e.key, e.module, e.view, platform.Is2000i(),
                                                    request_.product.productEnglishName}));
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

/*
 * Turns a configuration into a numbered, readable plan: the programs' planning functions build the
 * steps and DescribeStep puts each into words, but no step is carried out. DryRun works in a fixed
 * order: a described machine is loaded, its folders replace the placeholders, and detection then
 * runs on it and supplies the versions to tick when the caller names none. For an installation the
 * session is prepared and the folder chosen before the machine is printed, because the chosen
 * folder is written back into it. InstallPlan or UninstallPlan then fills a session and joins the
 * partial plans in order.
 */
#include "checker/dry_run.h"

#include <algorithm>

#include "checker/placeholder_machine.h"
#include "checker/platform_checks.h"
#include "config/autocad_host.h"
#include "config/platform_detection.h"
#include "config/product_key.h"
#include "engine/describe.h"
#include "engine/profile_walk.h"
#include "foundation/registry_ops.h"
#include "plans/install_session.h"
#include "plans/finish_plan.h"
#include "plans/startup_plan.h"
#include "plans/uninstall_session.h"

namespace qlx::checker {

namespace {

// Every listed process is taken as running: the plan shows each stop it may make.
bool AnyRuns(const std::string&) { return true; }

// Takes more by value so that its steps can be moved out; a caller passing a named plan, as
// InstallPlan does with folder.plan, keeps its own copy.
void Append(engine::Plan& plan, engine::Plan more) {
  for (engine::Step& step : more) plan.push_back(std::move(step));
}

// The session as the installer's start-up leaves it on this machine, the versions
// ticked and the space they need measured.
void PrepareInstallSession(installer::InstallSession& session, const ConfigFile& file, const ProductInfo& product,
                           const PlaceholderMachine& machine, const std::vector<int>& sections, bool alreadyInstalled) {
  session.Ini().SetPath(file.ini().Path());
  machine.FillContext(product, session.State());
  session.State().windowsSystemFolder = machine.windowsSystemFolder;
  session.State().alreadyInstalled = alreadyInstalled;
  // Ticked last, when the configuration path and the machine's folders are already in the session.
  session.SetTicked(sections);
}

// The folder and its figures as the folder page shows them, and why the plan ends
// there when the page would not go on.
std::string FolderLine(const installer::FolderChoice& choice) {
  const std::string line =
      "install folder " + choice.folder + " (required " + choice.requiredMB + " MB, free " + choice.freeMB + " MB)";
  // A refusal is reported ahead of missing space, so a folder with both problems shows only the
  // refusal.
  if (!choice.refusal.empty()) return line + "  =>  refused, the plan ends here: " + choice.refusal;
  if (choice.ShortOfSpace()) return line + "  =>  not enough space, the plan ends here: 当前磁盘空间不足！";
  return line;
}

// Start-up's changes, then, when the folder page takes the folder, its creation and
// the installation.
engine::Plan InstallPlan(const ConfigFile& file, installer::InstallSession& session,
                         const installer::FolderChoice& folder) {
  const installer::InstallerState& state = session.State();
  // These two parts come before the folder is looked at, so they stay in the plan even when the
  // folder does not fit.
  engine::Plan plan = PlanButtonControl(state.programFolder, state.systemFolder);
  Append(plan, PlanProcessStops(file.ini(), state.Macros(), AnyRuns));
  if (!folder.fits) return plan;
  // The folder must be in the session before MakeInstallRequest takes its data from there, and the
  // folder's creation must precede the installation's steps.
  session.SetInstallFolder(folder.folder);
  Append(plan, folder.plan);
  Append(plan, installer::PlanInstallation(file.ini(), installer::MakeInstallRequest(session)));
  return plan;
}

// listed: the version list the removal starts from; without a described machine every
// planned section counts as installed.
engine::Plan UninstallPlan(const ConfigFile& file, const ProductInfo& product, const PlaceholderMachine& machine,
                           const std::vector<int>& sections, const std::vector<VersionItem>* listed) {
  uninstaller::UninstallSession session;
  machine.FillContext(product, session.Context());
  if (listed) {
    session.TakeDetection(*listed);
  } else {
    // Sections 0 and 2, for example, become two items numbered 0 and 2, with no display text.
    std::vector<VersionItem> installed;
    for (int section : sections) installed.push_back({"", section, true, true});
    session.TakeDetection(std::move(installed));
  }
  session.SetTicked(sections);
  // The uninstaller runs from the system folder under the name the uninstall entry gives.
  session.Context().programFolder = machine.systemFolder;
  // Only the last dot is cut at, so dots inside the product's name survive: "QLX4.0.exe" would
  // give the stem "QLX4.0". Folder and stem are set before Macros() and MakeUninstallRequest use
  // the context.
  const std::string programFile = UninstallerFileName(product);
  session.Context().programStem = programFile.substr(0, programFile.rfind('.'));
  engine::Plan plan = PlanProcessStops(file.ini(), session.Context().Macros(), AnyRuns);
  Append(plan, uninstaller::PlanUninstallation(file.ini(), uninstaller::MakeUninstallRequest(session)));
  Append(plan, uninstaller::PlanFinish(session));
  return plan;
}

// The described machine's folders over the placeholders; a recorded install folder
// outranks the default, as the installer's start-up proposes it.
void TakeFolders(const MachineFile& described, const ProductInfo& product, PlaceholderMachine& machine) {
  if (!described.systemFolder.empty()) machine.systemFolder = described.systemFolder;
  if (!described.commonProgramsFolder.empty()) machine.commonProgramsFolder = described.commonProgramsFolder;
  if (!described.defaultInstallFolder.empty()) machine.installFolder = described.defaultInstallFolder;
  // Looked up last so that it overrides the described default. The record is in the registry only
  // after LoadMachine has run, so this function must follow it.
  const std::string recorded = RecordedInstallFolder(product);
  if (!recorded.empty()) machine.installFolder = recorded;
}

// Needs the folders from TakeFolders already in machine, since its macros are what detection
// expands values with. The variant follows the program the file belongs to, as the two programs
// detect by different rules.
DetectionResult Detect(const ConfigFile& file, const ProductInfo& product, const PlaceholderMachine& machine) {
  DetectionInputs inputs;
  inputs.programValues = machine.Macros(product);
  inputs.productKeyPath = ProductKeyPath(product);
  inputs.variant = file.program() == Program::Installer ? kInstallerDetection : kUninstallerDetection;
  return DetectPlatforms(file.ini(), inputs);
}

// Keeps detection's order; the items passed over here are the ones NotTickable reports.
std::vector<int> TickableSections(const std::vector<VersionItem>& listed) {
  std::vector<int> sections;
  for (const VersionItem& item : listed) {
    if (item.selectable) sections.push_back(item.sectionNumber);
  }
  return sections;
}

// The versions detection leaves out of the plan, with the suffix that says why.
std::vector<std::string> NotTickable(const std::vector<VersionItem>& listed) {
  std::vector<std::string> out;
  for (const VersionItem& item : listed) {
    if (!item.selectable) out.push_back("  not tickable: section " + std::to_string(item.sectionNumber) + " " + item.text);
  }
  return out;
}

// The profiles a profile step would visit on the described machine, one line each.
std::vector<std::string> VisitedProfiles(const engine::Action& action) {
  // The three profile actions differ in type but carry the same hive, key and view; only the leaf
  // below each profile depends on the action, and for folders on which list it changes.
  RegRoot hive{};
  std::string key, leaf;
  platform::RegView view{};
  if (const auto* add = std::get_if<engine::AddProfileFolder>(&action)) {
    hive = add->hive, key = add->key, view = add->view;
    leaf = add->list == engine::FolderList::SupportPath ? autocad::kSupportPathLeaf : autocad::kTrustedPathLeaf;
  } else if (const auto* remove = std::get_if<engine::RemoveProfileFolder>(&action)) {
    hive = remove->hive, key = remove->key, view = remove->view;
    leaf = remove->list == engine::FolderList::SupportPath ? autocad::kSupportPathLeaf : autocad::kTrustedPathLeaf;
  } else if (const auto* menus = std::get_if<engine::RemoveMenuGroup>(&action)) {
    hive = menus->hive, key = menus->key, view = menus->view, leaf = autocad::kMenuGroupLeaf;
  } else {
    // Other actions get no lines at all, unlike a profile step that meets no profile, which gets
    // one line saying so.
    return {};
  }
  std::vector<std::string> out;
  // Since no step is carried out, the walk sees the machine as it was loaded, not as earlier steps
  // of the plan would have left it.
  engine::WalkProfiles(hive, key, leaf, view, [&](const std::string& leafKey) {
    out.push_back("     profile " + engine::RootName(hive) + "\\" + leafKey);
    return true;
  });
  if (out.empty()) out.push_back("     no profile on this machine");
  return out;
}

std::string SectionList(const std::vector<int>& sections) {
  std::string text = "versions (platform sections):";
  for (int section : sections) text += " " + std::to_string(section);
  return text;
}

}  // namespace

std::vector<std::string> DryRun(const ConfigFile& file, std::vector<int> sections, const MachineFile* described) {
  const ProductInfo product = ReadProductInfo(file.ini());
  PlaceholderMachine machine(product);
  const bool installing = file.program() == Program::Installer;
  std::vector<std::string> out{std::string("dry run of the ") + (installing ? "installation" : "removal") +
                               (described ? " on the described machine:" : "; machine values are placeholders:")};
  DetectionResult detected;
  if (described) {
    // The description can hold AutoCAD entries in both registry views, so the machine counts as
    // 64-bit Windows; this is set before anything is loaded or detected.
    SetWindows64Flag(true);
    LoadMachine(*described, product);
    TakeFolders(*described, product, machine);
    detected = Detect(file, product, machine);
  }
  const std::vector<VersionItem>& listed = detected.items;
  // Recorded before sections is filled in below, because the heading printed later must still tell
  // a caller's choice from a default.
  const bool chosen = !sections.empty();
  if (!chosen && described) sections = TickableSections(listed);
  if (!chosen && !described) {
    // The end is exclusive: with an end of 3 the sections are 0, 1 and 2.
    for (int number = 0; number < PlatformSectionEnd(file); ++number) sections.push_back(number);
  }
  installer::InstallSession installation;
  installer::FolderChoice folder;
  if (installing) {
    PrepareInstallSession(installation, file, product, machine, sections, detected.alreadyInstalled);
    folder = installation.ChooseFolder(installation.State().installFolder);
    // Written back so that Describe below prints the folder the plan really uses, not the one
    // first proposed.
    machine.installFolder = folder.folder;
  }
  for (const std::string& line : machine.Describe()) out.push_back("  " + line);
  out.push_back("  every process of \"结束进程\" is taken as running");
  out.push_back(SectionList(sections) + (described && !chosen ? " (every version detection lets the user tick)" : ""));
  if (described) {
    for (std::string& line : NotTickable(listed)) out.push_back(std::move(line));
  }
  if (installing) out.push_back(FolderLine(folder));
  // On a described machine the list is passed even when detection found nothing; only a null
  // pointer makes UninstallPlan assume that the sections are installed.
  const engine::Plan plan = installing ? InstallPlan(file, installation, folder)
                                       : UninstallPlan(file, product, machine, sections, described ? &listed : nullptr);
  for (size_t i = 0; i < plan.size(); ++i) {
    out.push_back(std::to_string(i + 1) + ". " + engine::DescribeStep(plan[i]));
    if (described) {
      for (std::string& line : VisitedProfiles(plan[i].action)) out.push_back(std::move(line));
    }
  }
  return out;
}

}  // namespace qlx::checker

#include "engine/describe.h"

#include <vector>

#include "engine/self_removal.h"

namespace qlx::engine {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Part of the text because on 64-bit Windows one path can name different keys in the two views.
// Default leaves the switch and shares the last return.
std::string ViewText(platform::RegView view) {
  switch (view) {
    case platform::RegView::Explicit32: return " (Win32)";
    case platform::RegView::Explicit64: return " (Win64)";
    case platform::RegView::Default: break;
  }
  return " (default view)";
}

// An empty name means the key's unnamed value, shown as "[(default)]".
std::string ValueName(const std::string& name) { return "[" + (name.empty() ? std::string("(default)") : name) + "]"; }

// The profile keys a "REG_" entry reaches: every first-level key of the hive, every
// profile below psKey, and the profile's leaf.
std::string ProfileKeys(RegRoot hive, const std::string& key, const std::string& leaf, const std::string& user) {
  return RootName(hive) + "\\" + (user.empty() ? "*" : user) + "\\" + key + "\\*\\" + leaf;
}

// The subkey of a profile that goes with each list. Adding and removing both take it from here, so
// their texts name the same key.
const char* LeafOf(FolderList list) { return list == FolderList::SupportPath ? "General" : "Variables"; }
const char* ListName(FolderList list) { return list == FolderList::SupportPath ? "support path" : "trusted path"; }

struct Describer {
  std::string operator()(const std::monostate&) const { return ""; }
  std::string operator()(const CopyCommonItem& a) const { return "copy common item " + a.source + " -> " + a.destination; }
  std::string operator()(const CopyFile& a) const { return "copy file " + a.source + " -> " + a.destination; }
  std::string operator()(const CopyFileIfMissing& a) const {
    return "copy file " + a.source + " -> " + a.destination + " unless it is there";
  }
  std::string operator()(const CopyFolderContents& a) const {
    return "copy folder contents " + a.source + " -> " + a.destination;
  }
  std::string operator()(const RegisterControl& a) const { return "register control " + a.path; }
  std::string operator()(const RegisterFileType& a) const {
    return "register file type " + a.extension + " -> " + a.typeName + " " + Quoted(a.description) + ", icon " +
           Quoted(a.icon) + ", verb " + Quoted(a.verbCaption) + ", Notepad from " + a.windowsSystemFolder;
  }
  std::string operator()(const CreateKey& a) const { return "create key " + KeyPlace(a.root, a.path) + ViewText(a.view); }
  std::string operator()(const WriteString& a) const {
    return "write " + KeyPlace(a.root, a.path) + ValueName(a.name) + " = " + Quoted(a.data) + ViewText(a.view);
  }
  std::string operator()(const WriteDword& a) const {
    return "write " + KeyPlace(a.root, a.path) + ValueName(a.name) + " = dword " + std::to_string(a.data) +
           ViewText(a.view);
  }
  std::string operator()(const CreateFolder& a) const { return "create folder " + a.path; }
  std::string operator()(const CreateShortcut& a) const {
    return "create shortcut " + a.folder + "\\" + a.name + ".lnk -> " + a.target +
           (a.icon.empty() ? "" : ", icon " + a.icon);
  }
  std::string operator()(const AddProfileFolder& a) const {
    return std::string("add ") + ListName(a.list) + " " + Quoted(a.folder) + " under " +
           ProfileKeys(a.hive, a.key, LeafOf(a.list), a.user) + ValueName(a.valueName) + ViewText(a.view);
  }
  std::string operator()(const AddStartup& a) const {
    return "register start-up module " + Quoted(a.module) + " under " + KeyPlace(a.hive, a.key) +
           (a.for200i ? " (2000i form, product " + a.productEnglishName + ")" : "") + ViewText(a.view);
  }
  std::string operator()(const RemovePath& a) const { return "remove " + a.path; }
  std::string operator()(const RemoveProfileFolder& a) const {
    return std::string("remove ") + ListName(a.list) + " " + Quoted(a.folder) + " under " +
           ProfileKeys(a.hive, a.key, LeafOf(a.list), a.user) + ValueName(a.valueName) + ViewText(a.view);
  }
  std::string operator()(const RemoveMenuGroup& a) const {
    return "remove menu group " + Quoted(a.group) + " under " + ProfileKeys(a.hive, a.key, "Menus", a.user) +
           ValueName(a.valuePrefix + "*") + ViewText(a.view);
  }
  std::string operator()(const RemoveStartupKey& a) const {
    return "remove start-up key " + KeyPlace(a.hive, a.key) + " if it has no subkeys" + ViewText(a.view);
  }
  std::string operator()(const DeleteValue& a) const {
    return "delete value " + KeyPlace(a.root, a.path) + ValueName(a.name) + ViewText(a.view);
  }
  std::string operator()(const DeleteKey& a) const {
    return "delete key " + KeyPlace(a.root, a.path) + " if it has no subkeys" + ViewText(a.view);
  }
  std::string operator()(const RemoveFile& a) const { return "delete file " + a.path; }
  std::string operator()(const RemoveOwnProgram& a) const {
    return "start " + SelfRemovalBatchPath(a.ownFolder) + " to delete " + a.ownFolder + "\\" + a.programStem +
           ".exe once it has ended";
  }
  std::string operator()(const KeepOwnProgram& a) const {
    return "delete neither " + a.programFile + " nor " + a.configurationFile + ": the installation names its copy " +
           a.installedName;
  }
  std::string operator()(const StopProcess& a) const { return "stop every process " + a.imageName + " (taskkill /f /im)"; }
  std::string operator()(const StartProgram& a) const { return "start " + a.path; }
  std::string operator()(const MountUserHive& a) const {
    return "mount " + a.hiveFile + " (user " + a.sid + ", not logged on) as HKEY_USERS\\" + a.mountName;
  }
  std::string operator()(const UnmountUserHive& a) const {
    return "unmount HKEY_USERS\\" + a.mountName + " (user " + a.sid + ")";
  }
  std::string operator()(const RemoveSeriesLeftovers& a) const {
    return "when " + KeyPlace(RegRoot::LocalMachine, a.seriesKeyPath) +
           " (Win32) has no subkeys: remove " + a.seriesProgramsFolder + " and " + a.seriesFolder +
           " if they hold no file, then the key";
  }
};

// Tests whether a field is set, not what it holds: progress 0 and animation off are both shown,
// and a heading set to empty text reads as heading "".
std::string PageChanges(const Step& step) {
  std::vector<std::string> parts;
  if (step.progress) parts.push_back("progress " + std::to_string(*step.progress));
  if (step.heading) parts.push_back("heading " + Quoted(*step.heading));
  if (step.status) parts.push_back("status " + Quoted(*step.status));
  if (step.animation) parts.push_back(std::string("animation ") + (*step.animation ? "on" : "off"));
  std::string text;
  // No part is empty, so an empty text means the first part, which gets no comma before it.
  for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

}  // namespace

std::string RootName(RegRoot root) {
  switch (root) {
    case RegRoot::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case RegRoot::CurrentUser: return "HKEY_CURRENT_USER";
    case RegRoot::LocalMachine: return "HKEY_LOCAL_MACHINE";
    case RegRoot::Users: return "HKEY_USERS";
  }
  // Reached only by a value outside the enumeration.
  return "";
}

std::string KeyPlace(RegRoot root, const std::string& path) { return RootName(root) + "\\" + path; }

std::string ValuePlace(RegRoot root, const std::string& path, const std::string& name) {
  return KeyPlace(root, path) + ValueName(name);
}

std::string DescribeAction(const Action& action) { return std::visit(Describer{}, action); }

// Progress 10 with a folder to create gives "[progress 10] create folder C:\a". Without page
// changes the brackets go, without an action the text ends at the bracket, and a step with neither
// gives "".
std::string DescribeStep(const Step& step) {
  const std::string page = PageChanges(step);
  const std::string action = DescribeAction(step.action);
  if (page.empty()) return action;
  return "[" + page + "]" + (action.empty() ? "" : " " + action);
}

}  // namespace qlx::engine

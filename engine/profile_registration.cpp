#include "engine/profile_registration.h"

#include "config/autocad_host.h"
#include "config/folder_list.h"
#include "engine/describe.h"
#include "foundation/registry_ops.h"

namespace qlx::engine {

namespace {

// A profile that already holds the folder keeps its list as it is, and the others
// still get theirs: stopping there would leave the later profiles and users without
// the folder. The list keeps its stored type, so an expandable one stays expandable.
ProfileChanger FolderAdder(RegRoot root, const std::string& listName, const std::string& folder,
                           platform::RegView view) {
  return [=](const std::string& leafKey) {
    TypedString list = GetTypedStringValue(root, leafKey, listName, view);
    if (!list.text.empty() && autocad::FolderListHolds(list.text, folder)) return RegChange{RegChange::AlreadySo};
    list.text = autocad::AppendToFolderList(list.text, folder);
    return SetTypedStringValueChecked(root, leafKey, listName, list, view);
  };
}

WalkOutcome AddFolderToProfiles(RegRoot root, const std::string& profilesKey, const std::string& leaf,
                                const std::string& listName, const std::string& folder, platform::RegView view) {
  return ChangeProfiles(root, profilesKey, leaf, view, FolderAdder(root, listName, folder, view));
}

bool Added(const WalkOutcome& outcome) { return outcome.RootListed() && outcome.changes.alreadySo == 0; }

// Creates key and counts it.
void MakeKey(RegChanges& changes, RegRoot root, const std::string& key, platform::RegView view) {
  changes.CountWrite(KeyPlace(root, key), CreateKeyChecked(root, key, view));
}

void WriteText(RegChanges& changes, RegRoot root, const std::string& key, const std::string& name,
               const std::string& text, platform::RegView view) {
  changes.CountWrite(ValuePlace(root, key, name), SetStringValueChecked(root, key, name, text, view));
}

void WriteLoadOnStartup(RegChanges& changes, RegRoot root, const std::string& key, platform::RegView view) {
  changes.CountWrite(ValuePlace(root, key, autocad::kLoadCtrlsName),
                     SetDwordValueChecked(root, key, autocad::kLoadCtrlsName, autocad::kLoadCtrlsOnStartup, view));
}

}  // namespace

WalkOutcome AddFolderForUser(RegRoot root, const std::string& user, const std::string& profilesKey,
                             const std::string& leaf, const std::string& listName, const std::string& folder,
                             platform::RegView view) {
  return ChangeUserProfiles(root, user, profilesKey, leaf, view, FolderAdder(root, listName, folder, view));
}

WalkOutcome AddSupportPathReported(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                                   const std::string& psSptPth, platform::RegView psSys) {
  return AddFolderToProfiles(plKey, psKey, autocad::kSupportPathLeaf, psSubKey, psSptPth, psSys);
}

WalkOutcome AddTrustPathReported(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                                 const std::string& psTstPth, platform::RegView psSys) {
  return AddFolderToProfiles(plKey, psKey, autocad::kTrustedPathLeaf, psSubKey, psTstPth, psSys);
}

RegChanges AddStartupPathReported(RegRoot plKey, const std::string& psKey, const std::string& psStaPth,
                                  platform::RegView psSys) {
  RegChanges changes;
  MakeKey(changes, plKey, psKey, psSys);
  WriteLoadOnStartup(changes, plKey, psKey, psSys);
  WriteText(changes, plKey, psKey, autocad::kLoaderName, psStaPth, psSys);
  return changes;
}

RegChanges AddStartupPathFor200iReported(RegRoot plKey, const std::string& psKey, const std::string& psStaPth,
                                         platform::RegView psSys, const std::string& productEnglishName) {
  const autocad::Startup2000iKeys keys = autocad::Startup2000iKeysFor(psKey, productEnglishName);
  RegChanges changes;
  MakeKey(changes, plKey, keys.applicationKey, psSys);
  WriteLoadOnStartup(changes, plKey, keys.applicationKey, psSys);
  WriteText(changes, plKey, keys.applicationKey, autocad::kRegPathName, keys.regPath, psSys);
  MakeKey(changes, plKey, keys.appKey, psSys);
  MakeKey(changes, plKey, keys.loaderKey, psSys);
  WriteText(changes, plKey, keys.loaderKey, autocad::kModuleName, psStaPth, psSys);
  MakeKey(changes, plKey, keys.nameKey, psSys);
  WriteText(changes, plKey, keys.nameKey, productEnglishName, productEnglishName, psSys);
  return changes;
}

bool AddSupportPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                    const std::string& psSptPth, platform::RegView psSys) {
  return Added(AddSupportPathReported(plKey, psKey, psSubKey, psSptPth, psSys));
}

bool AddTrustPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                  const std::string& psTstPth, platform::RegView psSys) {
  return Added(AddTrustPathReported(plKey, psKey, psSubKey, psTstPth, psSys));
}

bool AddStartupPath(RegRoot plKey, const std::string& psKey, const std::string& psStaPth, platform::RegView psSys) {
  AddStartupPathReported(plKey, psKey, psStaPth, psSys);
  return false;
}

bool AddStartupPathFor200i(RegRoot plKey, const std::string& psKey, const std::string& psStaPth,
                           platform::RegView psSys, const std::string& productEnglishName) {
  AddStartupPathFor200iReported(plKey, psKey, psStaPth, psSys, productEnglishName);
  return false;
}

}  // namespace qlx::engine

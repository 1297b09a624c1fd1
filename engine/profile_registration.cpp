#include "engine/profile_registration.h"

#include "config/autocad_host.h"
#include "config/folder_list.h"
#include "engine/profile_walk.h"
#include "foundation/registry_ops.h"

namespace qlx::engine {

namespace {

// False when the profile held the folder already. The list keeps its stored type, so
// an expandable one stays expandable.
bool AddFolderToProfile(RegRoot root, const std::string& leafKey, const std::string& listName,
                        const std::string& folder, platform::RegView view) {
  TypedString list = GetTypedStringValue(root, leafKey, listName, view);
  if (!list.text.empty() && autocad::FolderListHolds(list.text, folder)) return false;
  list.text = autocad::AppendToFolderList(list.text, folder);
  SetTypedStringValue(root, leafKey, listName, list, view);
  return true;
}

// A profile that already holds the folder keeps its list as it is, and the others
// still get theirs: stopping there would leave the later profiles and users without
// the folder.
bool AddFolderToProfiles(RegRoot root, const std::string& profilesKey, const std::string& leaf,
                         const std::string& listName, const std::string& folder, platform::RegView view) {
  bool heldAlready = false;
  const bool walked = WalkProfiles(root, profilesKey, leaf, view, [&](const std::string& leafKey) {
    if (!AddFolderToProfile(root, leafKey, listName, folder, view)) heldAlready = true;
    return true;
  });
  return walked && !heldAlready;
}

}  // namespace

int AddFolderForUser(RegRoot root, const std::string& user, const std::string& profilesKey, const std::string& leaf,
                     const std::string& listName, const std::string& folder, platform::RegView view) {
  int added = 0;
  WalkUserProfiles(root, user, profilesKey, leaf, view, [&](const std::string& leafKey) {
    if (AddFolderToProfile(root, leafKey, listName, folder, view)) ++added;
    return true;
  });
  return added;
}

bool AddSupportPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                    const std::string& psSptPth, platform::RegView psSys) {
  return AddFolderToProfiles(plKey, psKey, autocad::kSupportPathLeaf, psSubKey, psSptPth, psSys);
}

bool AddTrustPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                  const std::string& psTstPth, platform::RegView psSys) {
  return AddFolderToProfiles(plKey, psKey, autocad::kTrustedPathLeaf, psSubKey, psTstPth, psSys);
}

bool AddStartupPath(RegRoot plKey, const std::string& psKey, const std::string& psStaPth, platform::RegView psSys) {
  CreateKey(plKey, psKey, psSys);
  SetDwordValue(plKey, psKey, autocad::kLoadCtrlsName, autocad::kLoadCtrlsOnStartup, psSys);
  SetStringValue(plKey, psKey, autocad::kLoaderName, psStaPth, psSys);
  return false;
}

bool AddStartupPathFor200i(RegRoot plKey, const std::string& psKey, const std::string& psStaPth,
                           platform::RegView psSys, const std::string& productEnglishName) {
  const autocad::Startup2000iKeys keys = autocad::Startup2000iKeysFor(psKey, productEnglishName);
  CreateKey(plKey, keys.applicationKey, psSys);
  SetDwordValue(plKey, keys.applicationKey, autocad::kLoadCtrlsName, autocad::kLoadCtrlsOnStartup, psSys);
  SetStringValue(plKey, keys.applicationKey, autocad::kRegPathName, keys.regPath, psSys);
  CreateKey(plKey, keys.appKey, psSys);
  CreateKey(plKey, keys.loaderKey, psSys);
  SetStringValue(plKey, keys.loaderKey, autocad::kModuleName, psStaPth, psSys);
  CreateKey(plKey, keys.nameKey, psSys);
  SetStringValue(plKey, keys.nameKey, productEnglishName, productEnglishName, psSys);
  return false;
}

}  // namespace qlx::engine

#include "engine/profile_cleanup.h"

#include <vector>

#include "config/autocad_host.h"
#include "config/folder_list.h"
#include "engine/profile_walk.h"
#include "foundation/registry_ops.h"
#include "platform/text.h"

namespace qlx::engine {

namespace {

// A list keeps its stored type; the visitor goes on with the next profile.
ProfileVisitor FolderRemover(RegRoot root, const std::string& listName, const std::string& folder,
                             platform::RegView view) {
  return [=](const std::string& leafKey) {
    TypedString list = GetTypedStringValue(root, leafKey, listName, view);
    list.text = GetTrueStr(list.text);
    if (list.text.empty()) return true;
    list.text = autocad::RemoveFromFolderList(list.text, folder);
    SetTypedStringValue(root, leafKey, listName, list, view);
    return true;
  };
}

// Every profile of every user is cleaned.
bool RemoveFolderFromProfiles(RegRoot root, const std::string& profilesKey, const std::string& leaf,
                              const std::string& listName, const std::string& folder, platform::RegView view) {
  return WalkProfiles(root, profilesKey, leaf, view, FolderRemover(root, listName, folder, view));
}

std::string MenuGroupValueName(const std::string& prefix, int number) { return prefix + std::to_string(number); }

// Entries prefix1, prefix2, ... up to the first empty one, never beyond the last number.
std::vector<std::string> ReadMenuGroups(RegRoot root, const std::string& menusKey, const std::string& prefix,
                                        platform::RegView view) {
  std::vector<std::string> groups;
  for (int number = 1; number <= autocad::kLastMenuGroupNumber; ++number) {
    std::string group = GetTrueStr(GetStringValue(root, menusKey, MenuGroupValueName(prefix, number), view));
    if (group.empty()) break;
    groups.push_back(std::move(group));
  }
  return groups;
}

// Entry `number` goes and the later ones move up one place, numbered without a gap.
void TakeOutMenuGroup(RegRoot root, const std::string& menusKey, const std::string& prefix,
                      const std::vector<std::string>& groups, int number, platform::RegView view) {
  const int count = static_cast<int>(groups.size());
  for (int l = number; l <= count; ++l) qlx::DeleteValue(root, menusKey, MenuGroupValueName(prefix, l), view);
  for (int l = number; l < count; ++l) {
    SetStringValue(root, menusKey, MenuGroupValueName(prefix, l), groups[static_cast<size_t>(l)], view);
  }
}

// Only the first matching entry of a profile goes.
ProfileVisitor MenuGroupRemover(RegRoot root, const std::string& prefix, const std::string& group,
                                platform::RegView view) {
  return [=](const std::string& menusKey) {
    if (group.empty()) return true;
    const std::vector<std::string> groups = ReadMenuGroups(root, menusKey, prefix, view);
    for (size_t i = 0; i < groups.size(); ++i) {
      if (platform::EqualsIgnoreCase(groups[i], group)) {
        TakeOutMenuGroup(root, menusKey, prefix, groups, static_cast<int>(i) + 1, view);
        break;
      }
    }
    return true;
  };
}

}  // namespace

void DeleteFolderForUser(RegRoot root, const std::string& user, const std::string& profilesKey,
                         const std::string& leaf, const std::string& listName, const std::string& folder,
                         platform::RegView view) {
  WalkUserProfiles(root, user, profilesKey, leaf, view, FolderRemover(root, listName, folder, view));
}

void DeleteMenuGroupForUser(RegRoot root, const std::string& user, const std::string& psKey,
                            const std::string& psSubKey, const std::string& MnuGrpStr, platform::RegView view) {
  WalkUserProfiles(root, user, psKey, autocad::kMenuGroupLeaf, view, MenuGroupRemover(root, psSubKey, MnuGrpStr, view));
}

bool DeleteSupportPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                       const std::string& psSptPth, platform::RegView psSys) {
  return RemoveFolderFromProfiles(plKey, psKey, autocad::kSupportPathLeaf, psSubKey, psSptPth, psSys);
}

bool DeleteTrustPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                     const std::string& psTstPth, platform::RegView psSys) {
  return RemoveFolderFromProfiles(plKey, psKey, autocad::kTrustedPathLeaf, psSubKey, psTstPth, psSys);
}

// A profile without any menu group is passed over, never the end of the walk: every
// user's AutoCAD would otherwise keep looking for a menu that is gone.
bool DeleteMenuGroup(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                     const std::string& MnuGrpStr, platform::RegView psSys) {
  return WalkProfiles(plKey, psKey, autocad::kMenuGroupLeaf, psSys, MenuGroupRemover(plKey, psSubKey, MnuGrpStr, psSys));
}

bool DeleteStartupPath(RegRoot plKey, const std::string& psKey, platform::RegView psSys) {
  qlx::DeleteKey(plKey, psKey, psSys);
  return false;
}

std::string GetTrueStr(const std::string& text) { return TrimAtNul(text); }

}  // namespace qlx::engine

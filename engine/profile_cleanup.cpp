#include "engine/profile_cleanup.h"

#include <vector>

#include "config/autocad_host.h"
#include "config/folder_list.h"
#include "foundation/registry_ops.h"
#include "platform/text.h"

namespace qlx::engine {

namespace {

// A list keeps its stored type.
ProfileChanger FolderRemover(RegRoot root, const std::string& listName, const std::string& folder,
                             platform::RegView view) {
  return [=](const std::string& leafKey) {
    TypedString list = GetTypedStringValue(root, leafKey, listName, view);
    list.text = GetTrueStr(list.text);
    if (list.text.empty()) return RegChange{RegChange::NothingThere};
    const bool held = autocad::FolderListHolds(list.text, folder);
    list.text = autocad::RemoveFromFolderList(list.text, folder);
    const RegChange written = SetTypedStringValueChecked(root, leafKey, listName, list, view);
    // A list without the folder is rewritten all the same, tidied, yet nothing left it.
    if (written.kind == RegChange::Made && !held) return RegChange{RegChange::AlreadySo};
    return written;
  };
}

// Every profile of every user is cleaned.
WalkOutcome RemoveFolderFromProfiles(RegRoot root, const std::string& profilesKey, const std::string& leaf,
                                     const std::string& listName, const std::string& folder, platform::RegView view) {
  return ChangeProfiles(root, profilesKey, leaf, view, FolderRemover(root, listName, folder, view));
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
// The first change that fails is what the profile's change came to.
RegChange TakeOutMenuGroup(RegRoot root, const std::string& menusKey, const std::string& prefix,
                           const std::vector<std::string>& groups, int number, platform::RegView view) {
  const int count = static_cast<int>(groups.size());
  RegChange result{RegChange::Made};
  const auto keep = [&](const RegChange& change) {
    if (result.kind != RegChange::Failed && change.kind == RegChange::Failed) result = change;
  };
  for (int l = number; l <= count; ++l) keep(DeleteValueChecked(root, menusKey, MenuGroupValueName(prefix, l), view));
  for (int l = number; l < count; ++l) {
    keep(SetStringValueChecked(root, menusKey, MenuGroupValueName(prefix, l), groups[static_cast<size_t>(l)], view));
  }
  return result;
}

// Only the first matching entry of a profile goes.
ProfileChanger MenuGroupRemover(RegRoot root, const std::string& prefix, const std::string& group,
                                platform::RegView view) {
  return [=](const std::string& menusKey) {
    if (group.empty()) return RegChange{RegChange::NothingThere};
    const std::vector<std::string> groups = ReadMenuGroups(root, menusKey, prefix, view);
    for (size_t i = 0; i < groups.size(); ++i) {
      if (platform::EqualsIgnoreCase(groups[i], group)) {
        return TakeOutMenuGroup(root, menusKey, prefix, groups, static_cast<int>(i) + 1, view);
      }
    }
    return RegChange{RegChange::NothingThere};
  };
}

}  // namespace

WalkOutcome DeleteSupportPathReported(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                                      const std::string& psSptPth, platform::RegView psSys) {
  return RemoveFolderFromProfiles(plKey, psKey, autocad::kSupportPathLeaf, psSubKey, psSptPth, psSys);
}

WalkOutcome DeleteTrustPathReported(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                                    const std::string& psTstPth, platform::RegView psSys) {
  return RemoveFolderFromProfiles(plKey, psKey, autocad::kTrustedPathLeaf, psSubKey, psTstPth, psSys);
}

WalkOutcome DeleteFolderForUser(RegRoot root, const std::string& user, const std::string& profilesKey,
                                const std::string& leaf, const std::string& listName, const std::string& folder,
                                platform::RegView view) {
  return ChangeUserProfiles(root, user, profilesKey, leaf, view, FolderRemover(root, listName, folder, view));
}

// A profile without any menu group is passed over, never the end of the walk: every
// user's AutoCAD would otherwise keep looking for a menu that is gone.
WalkOutcome DeleteMenuGroupReported(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                                    const std::string& MnuGrpStr, platform::RegView psSys) {
  return ChangeProfiles(plKey, psKey, autocad::kMenuGroupLeaf, psSys, MenuGroupRemover(plKey, psSubKey, MnuGrpStr, psSys));
}

WalkOutcome DeleteMenuGroupForUser(RegRoot root, const std::string& user, const std::string& psKey,
                                   const std::string& psSubKey, const std::string& MnuGrpStr, platform::RegView view) {
  return ChangeUserProfiles(root, user, psKey, autocad::kMenuGroupLeaf, view,
                            MenuGroupRemover(root, psSubKey, MnuGrpStr, view));
}

RegChange DeleteStartupPathReported(RegRoot plKey, const std::string& psKey, platform::RegView psSys) {
  return DeleteKeyChecked(plKey, psKey, psSys);
}

bool DeleteSupportPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                       const std::string& psSptPth, platform::RegView psSys) {
  return DeleteSupportPathReported(plKey, psKey, psSubKey, psSptPth, psSys).RootListed();
}

bool DeleteTrustPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                     const std::string& psTstPth, platform::RegView psSys) {
  return DeleteTrustPathReported(plKey, psKey, psSubKey, psTstPth, psSys).RootListed();
}

bool DeleteMenuGroup(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                     const std::string& MnuGrpStr, platform::RegView psSys) {
  return DeleteMenuGroupReported(plKey, psKey, psSubKey, MnuGrpStr, psSys).RootListed();
}

bool DeleteStartupPath(RegRoot plKey, const std::string& psKey, platform::RegView psSys) {
  DeleteStartupPathReported(plKey, psKey, psSys);
  return false;
}

std::string GetTrueStr(const std::string& text) { return TrimAtNul(text); }

}  // namespace qlx::engine

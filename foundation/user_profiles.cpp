/*
 * Finds user hives that could be mounted by walking the ProfileList key and dropping entries step
 * by step: first by name, then by what HKEY_USERS holds, last by the folder and file on disk. An
 * entry that fails a test is skipped without a report. The list is a snapshot, so a user may log
 * on after it was made.
 */
#include "foundation/user_profiles.h"

#include <algorithm>
#include <cctype>

#include "foundation/registry_ops.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace qlx {

namespace {

constexpr const char* kSystemAccounts[] = {"S-1-5-18", "S-1-5-19", "S-1-5-20"};
constexpr const char* kClassesSuffix = "_Classes";

// "S-1-" and then numbers joined by single dashes: a ".bak" copy of an entry that
// Windows set aside, or any other name, is not a user.
bool IsSidText(const std::string& name) {
  if (name.rfind("S-1-", 0) != 0) return false;
  bool digitBefore = false;
  for (size_t i = 4; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (std::isdigit(c)) {
      digitBefore = true;
    } else if (c == '-' && digitBefore) {
      // A dash needs a digit before it, so "S-1-5--21" is refused at the second dash, and "S-1-5-"
      // at the end because no digit followed.
      digitBefore = false;
    } else {
      return false;
    }
  }
  return digitBefore;
}

bool IsSystemAccount(const std::string& sid) {
  return std::any_of(std::begin(kSystemAccounts), std::end(kSystemAccounts),
                     [&](const char* account) { return sid == account; });
}

// "X:\..." only: a profile folder elsewhere (a share, a device path) is not walked into.
bool IsFullLocalPath(const std::string& path) {
  // ProfileFolder has already cut trailing backslashes, so a bare drive root arrives as "C:" and
  // is too short to pass.
  return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' && path[2] == '\\' &&
         path.find("\\\\") == std::string::npos && path.find("..") == std::string::npos;
}

std::string Bare(std::string path) {
  while (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

std::string ProfileFolder(const std::string& key, const std::string& valueName) {
  // Expansion comes before the trimming and the path test: "%SystemDrive%\Users\x" would fail as a
  // local path, "C:\Users\x" passes.
  return Bare(platform::ExpandEnvironmentText(GetStringValue(RegRoot::LocalMachine, key, valueName, RegView::Explicit64)));
}

bool IsLoaded(const std::string& sid) {
  return static_cast<bool>(platform::OpenRegKey(RegRoot::Users, sid, RegView::Default));
}

}  // namespace

std::vector<OfflineUser> OfflineUsers() {
  std::vector<std::string> sids;
  if (!EnumSubKeys(RegRoot::LocalMachine, kProfileListKey, sids, RegView::Explicit64)) return {};
  const std::string defaultProfile = ProfileFolder(kProfileListKey, "Default");
  std::vector<OfflineUser> users;
  for (const std::string& sid : sids) {
    // The two text tests run first and spare a registry call for names that are no user's.
    if (!IsSidText(sid) || IsSystemAccount(sid) || IsLoaded(sid)) continue;
    const std::string folder = ProfileFolder(std::string(kProfileListKey) + "\\" + sid, "ProfileImagePath");
    if (!IsFullLocalPath(folder) || platform::EqualsIgnoreCase(folder, defaultProfile)) continue;
    const std::string hive = folder + "\\NTUSER.DAT";
    // A directory that happens to bear the hive's name is no hive file.
    if (!platform::PathExists(hive) || platform::IsDirectory(hive)) continue;
    users.push_back({sid, hive});
  }
  return users;
}

// The prefix makes IsSidText refuse the name, yet IsUserHiveName accepts it, so a mounted hive
// still counts as a user's.
std::string MountNameFor(const std::string& sid) { return "QLX-" + sid; }

bool IsUserHiveName(const std::string& name) {
  const std::string suffix = kClassesSuffix;
  // The length test comes first because the unsigned subtraction would wrap for a name shorter
  // than the suffix.
  return !(name.size() >= suffix.size() &&
           platform::EqualsIgnoreCase(name.substr(name.size() - suffix.size()), suffix));
}

}  // namespace qlx

#pragma once
// The users of the machine whose hive is on disk but not loaded: everyone with a
// profile who is not logged on now. Their AutoCAD profiles are reached by mounting
// the hive file (platform/registry_hive.h) for a moment.
#include <string>
#include <vector>

namespace qlx {

inline constexpr const char* kProfileListKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList";

struct OfflineUser {
  std::string sid;
  std::string hiveFile;  // the profile folder's NTUSER.DAT
  bool operator==(const OfflineUser&) const = default;
};

// Every ProfileList entry named as a user's SID whose hive is not under HKEY_USERS,
// whose profile folder is a full local path and holds NTUSER.DAT, in listing order.
// LocalSystem, LocalService and NetworkService are no users; the Default profile
// is never one, so AutoCAD still builds a new user's profile itself.
std::vector<OfflineUser> OfflineUsers();

// The name under HKEY_USERS that a user's hive is mounted at while this program works
// in it: never a SID, so it cannot be taken for a logged-on user.
std::string MountNameFor(const std::string& sid);

// A first-level key of HKEY_USERS that is a user's own hive: not a "_Classes" hive.
bool IsUserHiveName(const std::string& name);

}  // namespace qlx

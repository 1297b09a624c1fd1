#pragma once
// The AutoCAD profiles of every user, visited once for each operation that changes
// them: for every subkey U of the root and every subkey P of U\profilesKey, the key
// U\profilesKey\P\leaf. Under HKEY_LOCAL_MACHINE the hive's top-level keys stand in
// for the users; under HKEY_USERS a "_Classes" hive is no user.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/registry_changes.h"
#include "platform/registry.h"

namespace qlx::engine {

// What a walk reached and what came of each profile's change. A user whose profiles
// key cannot be listed for another reason than its absence is one of the failures.
struct WalkOutcome {
  std::optional<uint32_t> unlistedRoot;  // Windows' number when the root could not be listed
  int users = 0;                         // users whose profiles key was listed
  int profiles = 0;
  RegChanges changes;

  bool RootListed() const { return !unlistedRoot; }
  bool NoProfile() const { return RootListed() && profiles == 0 && changes.failures.empty(); }
};

// Changes one profile's leaf key and says what came of it.
using ProfileChanger = std::function<RegChange(const std::string& leafKey)>;
WalkOutcome ChangeProfiles(platform::RegRoot root, const std::string& profilesKey, const std::string& leaf,
                           platform::RegView view, const ProfileChanger& change);
// The profiles of one user: user is a first-level key of root (a mounted hive's name),
// or "" when root is the user's hive itself (HKEY_CURRENT_USER).
WalkOutcome ChangeUserProfiles(platform::RegRoot root, const std::string& user, const std::string& profilesKey,
                               const std::string& leaf, platform::RegView view, const ProfileChanger& change);

// Gets the profile's leaf key; false ends the whole walk.
using ProfileVisitor = std::function<bool(const std::string& leafKey)>;

// False when the root cannot be listed or a visitor ended the walk. A user without
// the profiles key is passed over.
bool WalkProfiles(platform::RegRoot root, const std::string& profilesKey, const std::string& leaf,
                  platform::RegView view, const ProfileVisitor& visit);

}  // namespace qlx::engine

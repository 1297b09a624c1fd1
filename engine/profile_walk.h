#pragma once
// The AutoCAD profiles of every user, visited once for each operation that changes
// them: for every subkey U of the root and every subkey P of U\profilesKey, the key
// U\profilesKey\P\leaf. Under HKEY_LOCAL_MACHINE the hive's top-level keys stand in
// for the users; under HKEY_USERS a "_Classes" hive is no user.
#include <functional>
#include <string>

#include "platform/registry.h"

namespace qlx::engine {

// Gets the profile's leaf key; false ends the whole walk.
using ProfileVisitor = std::function<bool(const std::string& leafKey)>;

// False when the root cannot be listed or a visitor ended the walk. A user without
// the profiles key is passed over.
bool WalkProfiles(platform::RegRoot root, const std::string& profilesKey, const std::string& leaf,
                  platform::RegView view, const ProfileVisitor& visit);

// The profiles of one user: user is a first-level key of root, or "" when root is the
// user's hive itself (HKEY_CURRENT_USER). False when a visitor ended the walk.
bool WalkUserProfiles(platform::RegRoot root, const std::string& user, const std::string& profilesKey,
                      const std::string& leaf, platform::RegView view, const ProfileVisitor& visit);

}  // namespace qlx::engine

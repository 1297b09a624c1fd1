#include "engine/profile_walk.h"

#include <vector>

#include "engine/describe.h"
#include "foundation/registry_ops.h"
#include "foundation/user_profiles.h"

namespace qlx::engine {

namespace {

constexpr uint32_t kNotFound = 2;  // ERROR_FILE_NOT_FOUND: this user has no such AutoCAD

void ChangeOneUser(platform::RegRoot root, const std::string& user, const std::string& profilesKey,
                   const std::string& leaf, platform::RegView view, const ProfileChanger& change,
                   WalkOutcome& outcome) {
  const std::string userProfiles = user.empty() ? profilesKey : user + "\\" + profilesKey;
  const SubKeyList profiles = ListSubKeys(root, userProfiles, view);
  if (!profiles.opened) {
    if (profiles.error != kNotFound) outcome.changes.failures.push_back({KeyPlace(root, userProfiles), profiles.error});
    return;
  }
  ++outcome.users;
  for (const std::string& profile : profiles.names) {
    ++outcome.profiles;
    const std::string leafKey = userProfiles + "\\" + profile + "\\" + leaf;
    outcome.changes.Count(KeyPlace(root, leafKey), change(leafKey));
  }
}

}  // namespace

WalkOutcome ChangeProfiles(platform::RegRoot root, const std::string& profilesKey, const std::string& leaf,
                           platform::RegView view, const ProfileChanger& change) {
  WalkOutcome outcome;
  const SubKeyList users = ListSubKeys(root, "", view);
  if (!users.opened) {
    outcome.unlistedRoot = users.error;
    return outcome;
  }
  for (const std::string& user : users.names) {
    if (root == platform::RegRoot::Users && !IsUserHiveName(user)) continue;
    ChangeOneUser(root, user, profilesKey, leaf, view, change, outcome);
  }
  return outcome;
}

WalkOutcome ChangeUserProfiles(platform::RegRoot root, const std::string& user, const std::string& profilesKey,
                               const std::string& leaf, platform::RegView view, const ProfileChanger& change) {
  WalkOutcome outcome;
  ChangeOneUser(root, user, profilesKey, leaf, view, change, outcome);
  return outcome;
}

bool WalkProfiles(platform::RegRoot root, const std::string& profilesKey, const std::string& leaf,
                  platform::RegView view, const ProfileVisitor& visit) {
  bool ended = false;
  const WalkOutcome outcome = ChangeProfiles(root, profilesKey, leaf, view, [&](const std::string& leafKey) {
    if (!ended) ended = !visit(leafKey);
    return RegChange{RegChange::NothingThere};
  });
  return outcome.RootListed() && !ended;
}

}  // namespace qlx::engine

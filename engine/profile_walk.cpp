#include "engine/profile_walk.h"

#include <vector>

#include "config/autocad_host.h"
#include "engine/describe.h"
#include "foundation/registry_ops.h"

namespace qlx::engine {

namespace {

constexpr uint32_t kNotFound = 2;  // ERROR_FILE_NOT_FOUND: this user has no such AutoCAD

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
    const std::string userProfiles = user + "\\" + profilesKey;
    const SubKeyList profiles = ListSubKeys(root, userProfiles, view);
    if (!profiles.opened) {
      if (profiles.error != kNotFound) outcome.changes.failures.push_back({KeyPlace(root, userProfiles), profiles.error});
      continue;
    }
    ++outcome.users;
    for (const std::string& profile : profiles.names) {
      ++outcome.profiles;
      const std::string leafKey = autocad::ProfileLeafKey(user, profilesKey, profile, leaf);
      outcome.changes.Count(KeyPlace(root, leafKey), change(leafKey));
    }
  }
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

#include "engine/profile_walk.h"

#include <vector>

#include "foundation/registry_ops.h"
#include "foundation/user_profiles.h"

namespace qlx::engine {

bool WalkProfiles(platform::RegRoot root, const std::string& profilesKey, const std::string& leaf,
                  platform::RegView view, const ProfileVisitor& visit) {
  std::vector<std::string> users;
  if (!EnumSubKeys(root, "", users, view)) return false;
  for (const std::string& user : users) {
    if (root == platform::RegRoot::Users && !IsUserHiveName(user)) continue;
    if (!WalkUserProfiles(root, user, profilesKey, leaf, view, visit)) return false;
  }
  return true;
}

bool WalkUserProfiles(platform::RegRoot root, const std::string& user, const std::string& profilesKey,
                      const std::string& leaf, platform::RegView view, const ProfileVisitor& visit) {
  const std::string profilesPath = user.empty() ? profilesKey : user + "\\" + profilesKey;
  std::vector<std::string> profiles;
  if (!EnumSubKeys(root, profilesPath, profiles, view)) return true;
  for (const std::string& profile : profiles) {
    if (!visit(profilesPath + "\\" + profile + "\\" + leaf)) return false;
  }
  return true;
}

}  // namespace qlx::engine

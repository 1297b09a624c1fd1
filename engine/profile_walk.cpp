/*
 * Lists the users under the root, then the profiles of each, and hands the visitor one leaf key
 * path per profile. The profile names of a user are collected before the first visit, so a visitor
 * does not change a listing in progress.
 */
#include "engine/profile_walk.h"

#include <vector>

#include "config/autocad_host.h"
#include "foundation/registry_ops.h"

namespace qlx::engine {

bool WalkProfiles(platform::RegRoot root, const std::string& profilesKey, const std::string& leaf,
                  platform::RegView view, const ProfileVisitor& visit) {
  std::vector<std::string> users;
  if (!EnumSubKeys(root, "", users, view)) return false;
  for (const std::string& user : users) {
    std::vector<std::string> profiles;
    if (!EnumSubKeys(root, user + "\\" + profilesKey, profiles, view)) continue;
    for (const std::string& profile : profiles) {
      if (!visit(autocad::ProfileLeafKey(user, profilesKey, profile, leaf))) return false;
    }
  }
  return true;
}

}  // namespace qlx::engine

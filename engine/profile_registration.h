#pragma once
// Registering the product with one AutoCAD version: its folder in the support path and
// the trusted paths of every profile of every user, and its module in the start-up
// keys. Registry access goes through foundation/registry_ops with plKey as the root and
// psSys as the view.
#include <string>

#include "platform/registry.h"

namespace qlx::engine {

using platform::RegRoot;

// False when the root cannot be listed or some profile already held the folder.
bool AddSupportPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                    const std::string& psSptPth, platform::RegView psSys);
bool AddTrustPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                  const std::string& psTstPth, platform::RegView psSys);
// One user's hive only (engine/profile_walk.h: user "" is root itself): the folder goes
// into every profile of that user whose list lacks it, and the others keep theirs.
// The number of profiles that got it.
int AddFolderForUser(RegRoot root, const std::string& user, const std::string& profilesKey, const std::string& leaf,
                     const std::string& listName, const std::string& folder, platform::RegView view);

// Both always give false; nothing reads it.
bool AddStartupPath(RegRoot plKey, const std::string& psKey, const std::string& psStaPth, platform::RegView psSys);
bool AddStartupPathFor200i(RegRoot plKey, const std::string& psKey, const std::string& psStaPth,
                           platform::RegView psSys, const std::string& productEnglishName);

}  // namespace qlx::engine

#pragma once
// Taking the product out of AutoCAD's registry data again: the mirror of
// engine/profile_registration.h, plus the product's menu group in every profile.
#include <string>

#include "platform/registry.h"

namespace qlx::engine {

using platform::RegRoot;

// False when the root cannot be listed.
bool DeleteSupportPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                       const std::string& psSptPth, platform::RegView psSys);
bool DeleteTrustPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                     const std::string& psTstPth, platform::RegView psSys);
// Every profile of every user, one without groups passed over; false when the root
// cannot be listed.
bool DeleteMenuGroup(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                     const std::string& MnuGrpStr, platform::RegView psSys);
// The same for one user's hive only (engine/profile_walk.h: user "" is root itself).
void DeleteFolderForUser(RegRoot root, const std::string& user, const std::string& profilesKey,
                         const std::string& leaf, const std::string& listName, const std::string& folder,
                         platform::RegView view);
void DeleteMenuGroupForUser(RegRoot root, const std::string& user, const std::string& psKey,
                            const std::string& psSubKey, const std::string& MnuGrpStr, platform::RegView view);

// The key alone, and only when it has no subkeys; always false.
bool DeleteStartupPath(RegRoot plKey, const std::string& psKey, platform::RegView psSys);

// The text before its first NUL character.
std::string GetTrueStr(const std::string& text);

}  // namespace qlx::engine

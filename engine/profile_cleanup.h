#pragma once
// Taking the product out of AutoCAD's registry data again: the mirror of
// engine/profile_registration.h, plus the product's menu group in every profile.
#include <string>

#include "engine/profile_walk.h"
#include "platform/registry.h"

namespace qlx::engine {

using platform::RegRoot;

// The parameter names as in engine/profile_registration.h; MnuGrpStr is the menu group
// string to take out, and GetTrueStr gives a read value's "true string", the text
// before its first NUL.

// False when the root cannot be listed.
bool DeleteSupportPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                       const std::string& psSptPth, platform::RegView psSys);
bool DeleteTrustPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                     const std::string& psTstPth, platform::RegView psSys);
// Every profile of every user, one without groups passed over; false when the root
// cannot be listed.
bool DeleteMenuGroup(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                     const std::string& MnuGrpStr, platform::RegView psSys);
// The same for one user's hive only (user as engine/profile_walk.h's ChangeUserProfiles
// takes it), saying what came of it.
WalkOutcome DeleteFolderForUser(RegRoot root, const std::string& user, const std::string& profilesKey,
                                const std::string& leaf, const std::string& listName, const std::string& folder,
                                platform::RegView view);
WalkOutcome DeleteMenuGroupForUser(RegRoot root, const std::string& user, const std::string& psKey,
                                   const std::string& psSubKey, const std::string& MnuGrpStr, platform::RegView view);

// The key alone, and only when it has no subkeys; always false.
bool DeleteStartupPath(RegRoot plKey, const std::string& psKey, platform::RegView psSys);

// The same work, saying what came of each profile, for the run's log. A profile whose
// list is empty, or without the group, is nothing there; a list without the folder is
// already so.
WalkOutcome DeleteSupportPathReported(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                                      const std::string& psSptPth, platform::RegView psSys);
WalkOutcome DeleteTrustPathReported(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                                    const std::string& psTstPth, platform::RegView psSys);
WalkOutcome DeleteMenuGroupReported(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                                    const std::string& MnuGrpStr, platform::RegView psSys);
RegChange DeleteStartupPathReported(RegRoot plKey, const std::string& psKey, platform::RegView psSys);

// The text before its first NUL character.
std::string GetTrueStr(const std::string& text);

}  // namespace qlx::engine

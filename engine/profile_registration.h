#pragma once
// Registering the product with one AutoCAD version: its folder in the support path and
// the trusted paths of every profile of every user, and its module in the start-up
// keys. Registry access goes through foundation/registry_ops with plKey as the root and
// psSys as the view.
#include <string>

#include "engine/profile_walk.h"
#include "engine/registry_changes.h"
#include "platform/registry.h"

namespace qlx::engine {

using platform::RegRoot;

// The parameter names are the product's own: "pl" starts a handle (a Long), "ps" a
// string. plKey the root key; psKey the key path (below each user to the profiles, or
// the start-up key); psSubKey the name of the value holding the list, not a key;
// psSptPth the support path folder; psTstPth the trusted path folder; psStaPth the
// start-up module's path; psSys the system the entry is for, "Win32" or "Win64",
// which selects the registry view.

// False when the root cannot be listed or some profile already held the folder.
bool AddSupportPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                    const std::string& psSptPth, platform::RegView psSys);
bool AddTrustPath(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                  const std::string& psTstPth, platform::RegView psSys);
// One user's hive only (user as engine/profile_walk.h's ChangeUserProfiles takes it):
// the folder goes into every profile of that user whose list lacks it.
WalkOutcome AddFolderForUser(RegRoot root, const std::string& user, const std::string& profilesKey,
                             const std::string& leaf, const std::string& listName, const std::string& folder,
                             platform::RegView view);

// Both always give false; nothing reads it.
bool AddStartupPath(RegRoot plKey, const std::string& psKey, const std::string& psStaPth, platform::RegView psSys);
bool AddStartupPathFor200i(RegRoot plKey, const std::string& psKey, const std::string& psStaPth,
                           platform::RegView psSys, const std::string& productEnglishName);

// The same work, saying what came of each profile and each write, for the run's log.
// A profile that held the folder already counts as already so, one without the leaf
// key as nothing there.
WalkOutcome AddSupportPathReported(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                                   const std::string& psSptPth, platform::RegView psSys);
WalkOutcome AddTrustPathReported(RegRoot plKey, const std::string& psKey, const std::string& psSubKey,
                                 const std::string& psTstPth, platform::RegView psSys);
RegChanges AddStartupPathReported(RegRoot plKey, const std::string& psKey, const std::string& psStaPth,
                                  platform::RegView psSys);
RegChanges AddStartupPathFor200iReported(RegRoot plKey, const std::string& psKey, const std::string& psStaPth,
                                         platform::RegView psSys, const std::string& productEnglishName);

}  // namespace qlx::engine

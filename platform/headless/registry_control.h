#pragma once
// Test hooks of the in-memory registry. Host tests call these to start from a known
// machine, to make a key unreachable and to show the whole registry in a failure.
#include <memory>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace qlx::platform::headless {

// The hive HKEY_CURRENT_USER stands for; HKEY_USERS lists it beside ".DEFAULT".
inline constexpr char kCurrentUserSid[] = "S-1-5-21-1004336348-1177238915-682003330-1001";

// The registry as it is now, kept aside. Restoring it brings back every key, value,
// denial and the machine's width as they were saved, at the cost of one copy: for a
// caller that starts many runs from one prepared registry. Handles opened before a
// restore reach keys that are no longer in the registry, as after ResetRegistry.
struct RegistrySnapshot;
std::shared_ptr<const RegistrySnapshot> SaveRegistry();
void RestoreRegistry(const RegistrySnapshot& snapshot);

// Empties the registry and rebuilds what every installation has: HKLM\SOFTWARE (with
// WOW6432Node), SOFTWARE\Classes, SYSTEM, HKEY_USERS\.DEFAULT and the current user's
// hive. The machine is 64-bit again and every denial is lifted.
void ResetRegistry();

// On a 32-bit machine there is one view: Explicit32, Explicit64 and Default all reach
// the same keys and HKLM\SOFTWARE has no WOW6432Node (switching to 32-bit drops it
// with everything below it).
void SetMachineIs64Bit(bool is64);

enum class RegDenial {
  Write,  // the key and its sub-keys can be read in the default view only
  All,    // the key and its sub-keys cannot be opened at all
};
// Denies access to a key (which need not exist yet) and everything below it, as an
// access-control list inherited from that key would.
void DenyRegistryAccess(RegRoot root, const std::string& path, RegView view, RegDenial denial);

// A user's hive file: the file in the file system (with every missing folder level)
// and an empty hive in it, ready for LoadUserHive. The registry's snapshots leave hive
// files out.
void PlaceHiveFile(const std::string& file);
// The file is held open, as a logged-on user's hive is: loading it is refused.
void HoldHiveFile(const std::string& file);
// The token has no backup and restore privileges: EnableHivePrivileges fails.
void WithholdHivePrivileges();
// The names under which hives are mounted now, in mounting order.
std::vector<std::string> MountedHives();

// Every key with its values, one line each, in enumeration order.
std::string DumpRegistry();

}  // namespace qlx::platform::headless

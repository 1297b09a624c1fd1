#pragma once
// A user's hive file mounted under HKEY_USERS while that user is not logged on, and
// taken off again. Both calls need the backup and restore privileges of the process's
// token, which an administrator holds but has not enabled.
#include <cstdint>
#include <string>

namespace qlx::platform {

// Enables SeRestorePrivilege and SeBackupPrivilege; false when the token lacks either.
bool EnableHivePrivileges();

// HKEY_USERS\name becomes the hive in file. 0, or Windows' error number: 1314 without
// the privileges, 2 for a missing file (which is never created), 32 for a file some
// process holds (its user is logged on).
uint32_t LoadUserHive(const std::string& name, const std::string& file);
// 0, or Windows' error number.
uint32_t UnloadUserHive(const std::string& name);

}  // namespace qlx::platform

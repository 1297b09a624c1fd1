// Hive files through RegLoadKeyW and RegUnLoadKeyW, with the two privileges enabled
// in the process token first.
#include <windows.h>

#include "platform/registry_hive.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

namespace {

bool LookUpPrivilege(const wchar_t* name, LUID_AND_ATTRIBUTES& privilege) {
  privilege.Attributes = SE_PRIVILEGE_ENABLED;
  return LookupPrivilegeValueW(nullptr, name, &privilege.Luid) != FALSE;
}

}  // namespace

bool EnableHivePrivileges() {
  HANDLE raw = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &raw)) return false;
  const UniqueHandle token(raw);
  // TOKEN_PRIVILEGES holds one entry; the second follows it in the same buffer.
  struct {
    DWORD count;
    LUID_AND_ATTRIBUTES privileges[2];
  } wanted{};
  wanted.count = 2;
  if (!LookUpPrivilege(SE_RESTORE_NAME, wanted.privileges[0]) || !LookUpPrivilege(SE_BACKUP_NAME, wanted.privileges[1])) {
    return false;
  }
  if (!AdjustTokenPrivileges(token.get(), FALSE, reinterpret_cast<TOKEN_PRIVILEGES*>(&wanted), 0, nullptr, nullptr)) {
    return false;
  }
  // Success with ERROR_NOT_ALL_ASSIGNED means the token holds not both.
  return GetLastError() == ERROR_SUCCESS;
}

uint32_t LoadUserHive(const std::string& name, const std::string& file) {
  return static_cast<uint32_t>(RegLoadKeyW(HKEY_USERS, ToWide(name).c_str(), ToWide(file).c_str()));
}

uint32_t UnloadUserHive(const std::string& name) {
  return static_cast<uint32_t>(RegUnLoadKeyW(HKEY_USERS, ToWide(name).c_str()));
}

}  // namespace qlx::platform

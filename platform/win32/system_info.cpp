#include "platform/system_info.h"

#include <windows.h>
#include <shlobj.h>

#include <memory>

#include "platform/win32/wide_text.h"

namespace qlx::platform {

namespace {

// The shell allocates item ID lists with the COM task allocator, so they must be freed through it.
struct PidlDeleter {
  void operator()(ITEMIDLIST* pidl) const { CoTaskMemFree(pidl); }
};
using UniquePidl = std::unique_ptr<ITEMIDLIST, PidlDeleter>;

struct SidDeleter {
  void operator()(void* sid) const { FreeSid(sid); }
};
using UniqueSid = std::unique_ptr<void, SidDeleter>;

// Builds S-1-5-32-544: the NT authority is 5, and the two sub-authorities used are 32 (built-in
// domain) and 544 (administrators). The zeros fill unused places.
UniqueSid AdministratorsSid() {
  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  PSID sid = nullptr;
  if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0,
                                0, 0, &sid)) {
    return nullptr;
  }
  return UniqueSid(sid);
}

}  // namespace

std::string SystemDirectory() {
  std::wstring buffer(MAX_PATH, L'\0');
  UINT length = GetSystemDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
  if (length >= buffer.size()) {  // too small: length is the size needed
    buffer.resize(length);
    length = GetSystemDirectoryW(buffer.data(), static_cast<UINT>(buffer.size()));
  }
  // On success the length excludes the terminator, so it is below the buffer size. If the first
  // call asks for 300, the buffer grows to 300 and the second call returns 299.
  if (length == 0 || length >= buffer.size()) return {};
  return FromWide(buffer.data(), length);
}

// Virtual folders have an ID list but no file system path, so they give an empty optional as well.
std::optional<std::string> SpecialFolderPath(int32_t csidl) {
  ITEMIDLIST* raw = nullptr;
  if (SHGetSpecialFolderLocation(nullptr, csidl, &raw) != S_OK) return std::nullopt;
  UniquePidl pidl(raw);
  wchar_t path[MAX_PATH] = {};
  if (!SHGetPathFromIDListW(pidl.get(), path)) return std::nullopt;
  return FromWide(path, wcsnlen(path, MAX_PATH));
}

bool TokenActsAsAdministrators() {
  const UniqueSid administrators = AdministratorsSid();
  if (!administrators) return false;
  // Only an enabled entry counts: Windows checks access with the deny-only entry of
  // an administrator who has not been elevated as if the group were not there.
  BOOL member = FALSE;
  return CheckTokenMembership(nullptr, administrators.get(), &member) && member;
}

// From Windows 8.1 on, GetVersionExW answers according to the program's manifest, so this can be
// lower than the installed version.
std::optional<OsVersion> ReportedOsVersion() {
  OSVERSIONINFOEXW info = {};
  info.dwOSVersionInfoSize = sizeof(info);
  if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info))) return std::nullopt;
  return OsVersion{info.dwMajorVersion, info.dwMinorVersion};
}

// Trailing backslashes are dropped, but a drive root keeps its own: "C:\Temp\" becomes "C:\Temp",
// while "C:\" has three characters and stays.
std::string TemporaryFolder() {
  wchar_t buffer[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
  if (length == 0 || length > MAX_PATH) return {};
  std::string path = FromWide(buffer, length);
  while (path.size() > 3 && path.back() == '\\') path.pop_back();
  return path;
}

LocalTime LocalTimeNow() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return LocalTime{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace qlx::platform

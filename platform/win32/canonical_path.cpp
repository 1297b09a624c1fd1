#include "platform/canonical_path.h"

#include <windows.h>

#include "platform/win32/system_library.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

namespace {

// Calls a Windows function that fills a buffer and answers the length written, or
// the size it needs when the buffer is too small, or 0 on failure.
template <typename Call>
std::optional<std::string> FilledBuffer(Call call) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (int tries = 0; tries < 3; ++tries) {
    const DWORD length = call(buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return std::nullopt;
    if (length < buffer.size()) return FromWide(buffer.data(), length);
    buffer.resize(length);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FullPathName(const std::string& fullPath) {
  const std::wstring wide = ToWide(fullPath);
  return FilledBuffer([&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(wide.c_str(), size, buffer, nullptr); });
}

std::optional<std::string> LongPathName(const std::string& path) {
  const std::wstring wide = ToWide(path);
  return FilledBuffer([&](wchar_t* buffer, DWORD size) { return GetLongPathNameW(wide.c_str(), buffer, size); });
}

std::optional<std::string> FinalFolderPath(const std::string& folder) {
  // No access asked for: the handle only names the folder, whoever may read it.
  UniqueHandle handle(CreateFileW(ToWide(folder).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!handle) return std::nullopt;
  const auto final = FilledBuffer([&](wchar_t* buffer, DWORD size) {
    return GetFinalPathNameByHandleW(handle.get(), buffer, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  });
  if (!final) return std::nullopt;
  return WithoutPathPrefix(*final);
}

std::optional<std::string> LongLeafName(const std::string& path) {
  const std::wstring wide = ToWide(path);
  // A pattern would name whatever matches it first; DOS wildcards count too.
  if (wide.find_first_of(L"*?<>\"") != std::wstring::npos) return std::nullopt;
  WIN32_FIND_DATAW found;
  FindHandle search(FindFirstFileW(wide.c_str(), &found));
  if (!search) return std::nullopt;
  return FromWide(found.cFileName, wcsnlen(found.cFileName, MAX_PATH));
}

// The multiple-provider router is no KnownDLL: it comes from the system folder by its
// full path, once for the process, as every canonical form asks it.
std::optional<std::string> MappedDriveTarget(char letter) {
  using GetConnectionFunction = DWORD WINAPI(const wchar_t*, wchar_t*, DWORD*);
  static const SystemLibrary router(L"mpr.dll");
  static auto* const getConnection = router.Find<GetConnectionFunction>("WNetGetConnectionW");
  if (!getConnection) return std::nullopt;
  const wchar_t drive[] = {static_cast<wchar_t>(static_cast<unsigned char>(letter)), L':', L'\0'};
  std::wstring buffer(MAX_PATH, L'\0');
  for (int tries = 0; tries < 3; ++tries) {
    DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD result = getConnection(drive, buffer.data(), &size);
    if (result == NO_ERROR || result == ERROR_CONNECTION_UNAVAIL) {
      return FromWide(buffer.data(), wcsnlen(buffer.data(), buffer.size()));
    }
    if (result != ERROR_MORE_DATA) return std::nullopt;
    buffer.assign(size + 1, L'\0');
  }
  return std::nullopt;
}

}  // namespace qlx::platform

#include "platform/win32/library_search.h"

namespace qlx::platform {

namespace {

using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);

// kernel32 is loaded in every process, so looking it up loads nothing.
SetDefaultDllDirectoriesFunction SetDefaultDllDirectoriesOfThisSystem() {
  HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (!kernel) return nullptr;
  return reinterpret_cast<SetDefaultDllDirectoriesFunction>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
}

// The update that adds SetDefaultDllDirectories adds the LOAD_LIBRARY_SEARCH_* flags
// with it; without it LoadLibraryExW refuses them.
bool SearchFlagsSupported() { return SetDefaultDllDirectoriesOfThisSystem() != nullptr; }

// "X:\..." or "\\server\share\...": nothing of it is left to a search.
bool IsFullPath(const std::wstring& path) {
  if (path.size() >= 3 && path[1] == L':' && path[2] == L'\\') return true;
  return path.size() >= 3 && path[0] == L'\\' && path[1] == L'\\';
}

}  // namespace

void RestrictLibrarySearchToSystemFolder() {
  if (const SetDefaultDllDirectoriesFunction restrict = SetDefaultDllDirectoriesOfThisSystem()) {
    if (restrict(LOAD_LIBRARY_SEARCH_SYSTEM32)) return;
  }
  SetDllDirectoryW(L"");
}

HMODULE LoadLibraryAtFullPath(const std::wstring& fullPath) {
  if (!IsFullPath(fullPath)) return nullptr;
  // Without the flags, the altered search puts the library's own folder where the
  // program's folder would be.
  const DWORD flags = SearchFlagsSupported() ? LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32
                                             : LOAD_WITH_ALTERED_SEARCH_PATH;
  return LoadLibraryExW(fullPath.c_str(), nullptr, flags);
}

HMODULE LoadSystemLibrary(const wchar_t* fileName) {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  return LoadLibraryAtFullPath(std::wstring(folder, length) + L"\\" + fileName);
}

}  // namespace qlx::platform

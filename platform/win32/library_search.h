#pragma once
// Where Windows may look for a library. Both programs run elevated, often from a
// Downloads folder or a share where anyone can leave a file: a library found there by
// name would run as administrator. So every library outside the KnownDLLs is loaded
// by its full path, and a name alone is looked for in the system folder only.
#include <windows.h>

#include <string>

namespace qlx::platform {

// Libraries loaded by name from now on are looked for in the system folder only
// (SetDefaultDllDirectories, Windows 8 and Windows 7 with its loader update); where
// that is missing, at least the current folder is taken out of the search.
void RestrictLibrarySearchToSystemFolder();

// The library at fullPath, its own dependencies looked for in its folder and the
// system folder only. Null, with nothing loaded, for a path that is not full: a bare
// or relative name would be searched for.
HMODULE LoadLibraryAtFullPath(const std::wstring& fullPath);

// fileName from the system folder, by its full path. Null when it cannot be loaded.
HMODULE LoadSystemLibrary(const wchar_t* fileName);

}  // namespace qlx::platform

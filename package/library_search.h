#pragma once
// Libraries come from the system folder only: a planted DLL beside the package (in
// Downloads, say) would otherwise run elevated.
#include <windows.h>

namespace qlx::package {

// First thing at start: the search is restricted to System32 where Windows can
// (Windows 7 with KB2533623 and later), else the program's own folder is left out.
void RestrictLibrarySearch();

// A library that is no KnownDLL, by its full path in the system folder; null when missing.
HMODULE LoadSystemLibrary(const wchar_t* name);

// An entry point of a loaded library as the function type it has.
template <class Function>
Function EntryPoint(HMODULE library, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace qlx::package

#pragma once
// The common controls (list view, progress bar) of version 6, which the manifest binds
// to the side-by-side store. Not imported: the loader would run the library's start-up
// before the program's first instruction, while the program's folder is still searched
// for what it loads (UxTheme), so the library is loaded by name once the search is
// restricted (platform/win32/library_search.h), and the manifest still selects version 6.
#include <windows.h>

namespace qlx::platform::win32_ui {

// InitCommonControlsEx for those classes; false when the library cannot be loaded.
bool RegisterCommonControlClasses(DWORD classes);

}  // namespace qlx::platform::win32_ui

#include "platform/win32/common_controls.h"

#include <commctrl.h>

namespace qlx::platform::win32_ui {

bool RegisterCommonControlClasses(DWORD classes) {
  // Stays loaded for the rest of the process, as the controls' window classes live in it.
  static const HMODULE library = LoadLibraryW(L"comctl32.dll");
  if (!library) return false;
  const auto initialize = reinterpret_cast<decltype(&::InitCommonControlsEx)>(
      reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
  INITCOMMONCONTROLSEX controls{sizeof(controls), classes};
  return initialize && initialize(&controls);
}

}  // namespace qlx::platform::win32_ui

#include "platform/win32/theme_functions.h"

#include "platform/win32/library_search.h"

namespace qlx::platform::win32_ui {

namespace {

template <typename Function>
void Find(HMODULE library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

ThemeFunctions LoadThemeFunctions() {
  ThemeFunctions functions;
  HMODULE library = LoadSystemLibrary(L"uxtheme.dll");
  if (!library) return functions;
  Find(library, "SetWindowTheme", functions.setWindowTheme);
  Find(library, "OpenThemeData", functions.openThemeData);
  Find(library, "CloseThemeData", functions.closeThemeData);
  Find(library, "DrawThemeBackground", functions.drawThemeBackground);
  Find(library, "DrawThemeParentBackground", functions.drawThemeParentBackground);
  if (!functions.available()) return ThemeFunctions{};
  return functions;
}

}  // namespace

const ThemeFunctions& Theme() {
  static const ThemeFunctions functions = LoadThemeFunctions();
  return functions;
}

}  // namespace qlx::platform::win32_ui

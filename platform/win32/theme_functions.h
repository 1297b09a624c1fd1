#pragma once
// The few visual-style functions the pages use. UxTheme is not a KnownDLL, so it is
// not imported (Windows would look for it beside the program first) but taken from the
// system folder by its full path, once, when a page first needs it.
#include <windows.h>
#include <uxtheme.h>

namespace qlx::platform::win32_ui {

struct ThemeFunctions {
  decltype(&::SetWindowTheme) setWindowTheme = nullptr;
  decltype(&::OpenThemeData) openThemeData = nullptr;
  decltype(&::CloseThemeData) closeThemeData = nullptr;
  decltype(&::DrawThemeBackground) drawThemeBackground = nullptr;
  decltype(&::DrawThemeParentBackground) drawThemeParentBackground = nullptr;
  // Every function was found; otherwise none is used.
  bool available() const {
    return setWindowTheme && openThemeData && closeThemeData && drawThemeBackground && drawThemeParentBackground;
  }
};

// The library stays loaded for the rest of the process.
const ThemeFunctions& Theme();

}  // namespace qlx::platform::win32_ui

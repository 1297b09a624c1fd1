/*
 * Reads and expands environment variables as narrow strings, growing the buffer until the result
 * fits.
 */
#include "platform/environment.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace qlx::platform {

std::optional<std::string> EnvironmentValue(const std::string& name) {
  const std::wstring wideName = ToWide(name);
  std::wstring buffer(256, L'\0');
  for (;;) {
    // An empty variable also gives length 0; clearing the error first tells it from a missing one.
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    // Success excludes the NUL, so 300 characters first answer 301, then 300 in a buffer of 301.
    // The loop covers a value that grows between calls.
    if (length < buffer.size()) return FromWide(buffer.data(), length);
    buffer.resize(length);  // too small: length is the size needed
  }
}

std::string ExpandEnvironmentText(const std::string& text) {
  const std::wstring wide = ToWide(text);
  std::wstring buffer(wide.size() + 256, L'\0');
  for (;;) {
    const DWORD length = ExpandEnvironmentStringsW(wide.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    // On failure the text comes back unexpanded.
    if (length == 0) return text;
    if (length <= buffer.size()) return FromWide(buffer.data(), length - 1);  // length counts the NUL
    buffer.resize(length);
  }
}

}  // namespace qlx::platform

#pragma once
// UTF-8 <-> the wchar_t strings of Windows' wide functions (UTF-16 on Windows).
#include <string>

#include "platform/text.h"

namespace qlx::platform {

inline std::wstring ToWide(const std::string& utf8) {
  const std::u16string wide = Utf8ToUtf16(utf8);
  return std::wstring(wide.begin(), wide.end());
}

inline std::string FromWide(const wchar_t* text, size_t length) {
  return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
}

inline std::string FromWide(const std::wstring& text) { return FromWide(text.data(), text.size()); }

}  // namespace qlx::platform

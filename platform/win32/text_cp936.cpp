/*
 * Converts text between UTF-8 and code page 936 by way of UTF-16, calling Windows once to measure
 * and once to convert.
 */
#include <windows.h>

#include "platform/text.h"

namespace qlx::platform {

namespace {
constexpr UINT kChineseCodePage = 936;
}

std::string Cp936ToUtf8(std::string_view cp936) {
  // The Windows call treats a length of zero as an error, so empty text is answered here.
  if (cp936.empty()) return {};
  int wideLength = MultiByteToWideChar(kChineseCodePage, 0, cp936.data(), static_cast<int>(cp936.size()), nullptr, 0);
  std::wstring wide(wideLength, L'\0');
  MultiByteToWideChar(kChineseCodePage, 0, cp936.data(), static_cast<int>(cp936.size()), wide.data(), wideLength);
  // The cast relies on wchar_t being 16 bits wide on Windows, like char16_t.
  return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

std::string Utf8ToCp936(std::string_view utf8) {
  std::u16string wide = Utf8ToUtf16(utf8);
  if (wide.empty()) return {};
  const auto* w = reinterpret_cast<const wchar_t*>(wide.data());
  // A character with no counterpart in the code page becomes "?".
  int length = WideCharToMultiByte(kChineseCodePage, 0, w, static_cast<int>(wide.size()), nullptr, 0, "?", nullptr);
  std::string out(length, '\0');
  WideCharToMultiByte(kChineseCodePage, 0, w, static_cast<int>(wide.size()), out.data(), length, "?", nullptr);
  return out;
}

}  // namespace qlx::platform

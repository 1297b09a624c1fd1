#pragma once
// Text conversions shared by every layer. Internally text is UTF-8; Windows gets
// UTF-16 through the wide functions; configuration files arrive in code page 936.
#include <string>
#include <string_view>

namespace qlx::platform {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Code page 936 (GBK) <-> UTF-8. Bytes that do not decode become U+FFFD; characters
// that code page 936 cannot hold become '?'.
std::string Cp936ToUtf8(std::string_view cp936);
std::string Utf8ToCp936(std::string_view utf8);

// UTF-16 as the registry stores it: little-endian bytes, two per unit. An odd last
// byte is dropped when reading back.
std::string Utf16LeBytes(std::u16string_view utf16);
std::u16string FromUtf16LeBytes(std::string_view bytes);

// ASCII-only case folding, enough for Windows paths, registry names and INI keys
// of this product (Chinese characters have no case).
std::string AsciiUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Orders names as their AsciiUpper forms would sort, without building them; a map
// keyed with it finds a name in any letter case.
struct LessIgnoreCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

}  // namespace qlx::platform

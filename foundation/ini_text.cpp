#include "foundation/ini_text.h"

#include "platform/text.h"

namespace qlx {

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
constexpr char kUtf16LeBom[] = "\xFF\xFE";

bool StartsWith(const std::string& bytes, const char* prefix) { return bytes.rfind(prefix, 0) == 0; }

size_t Utf8SequenceLength(unsigned char lead) {
  return lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
}

// Code page 936 keeps ASCII in one byte; anything else is one or two bytes.
size_t Cp936LengthOfCharacter(std::string_view utf8Character) {
  if (static_cast<unsigned char>(utf8Character[0]) < 0x80) return 1;
  return platform::Utf8ToCp936(utf8Character).size();
}

std::string Utf16LeBytesToUtf8(const std::string& bytes, size_t start) {
  std::u16string wide;
  wide.reserve(bytes.size() / 2);
  for (size_t i = start; i + 1 < bytes.size(); i += 2) {
    wide += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  return platform::Utf16ToUtf8(wide);
}

std::string Utf8ToUtf16LeBytes(const std::string& utf8) {
  std::string bytes;
  for (char16_t unit : platform::Utf8ToUtf16(utf8)) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

}  // namespace

IniText DecodeIniBytes(const std::string& bytes) {
  if (StartsWith(bytes, kUtf8Bom)) return {IniEncoding::Utf8, bytes.substr(3)};
  if (StartsWith(bytes, kUtf16LeBom)) return {IniEncoding::Utf16Le, Utf16LeBytesToUtf8(bytes, 2)};
  return {IniEncoding::Cp936, platform::Cp936ToUtf8(bytes)};
}

std::string EncodeIniText(const std::string& utf8, IniEncoding encoding) {
  switch (encoding) {
    case IniEncoding::Utf8: return kUtf8Bom + utf8;
    case IniEncoding::Utf16Le: return kUtf16LeBom + Utf8ToUtf16LeBytes(utf8);
    case IniEncoding::Cp936: break;
  }
  return platform::Utf8ToCp936(utf8);
}

size_t Cp936Length(const std::string& utf8) {
  size_t total = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t n = Utf8SequenceLength(static_cast<unsigned char>(utf8[i]));
    total += Cp936LengthOfCharacter(utf8.substr(i, n));
    i += n;
  }
  return total;
}

std::string TruncateToCp936Bytes(std::string_view utf8, size_t maxBytes) {
  // No character is longer in code page 936 than in UTF-8.
  if (utf8.size() <= maxBytes) return std::string(utf8);
  size_t used = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    size_t n = Utf8SequenceLength(static_cast<unsigned char>(utf8[i]));
    size_t width = Cp936LengthOfCharacter(utf8.substr(i, n));
    if (used + width > maxBytes) break;
    used += width;
    i += n;
  }
  return std::string(utf8.substr(0, i));
}

}  // namespace qlx

#pragma once
// Macro expansion written plainly, apart from the code under test, for the targets whose
// properties need the text a value expands to.
#include <array>
#include <cstddef>
#include <string>

namespace qlx::fuzz {

// The longest text a path or key may expand to: Windows' own limit for a path, written
// here rather than taken from the code under test, so that a changed cap shows.
inline constexpr size_t kLongestExpansion = 32767;

inline constexpr std::array<const char*, 8> kTokens = {"$(PrdEnName)", "$(CurDirPth)", "$(SysDirPth)",
                                                       "$(SrdDirPth)", "$(IstDirPth)", "$(ModPlfSys)",
                                                       "$(ModAppPlf)", "$(RegKeyStr)"};

// Replace all of one token, cut, go on with the next. Cutting backs off over
// continuation bytes, as a character is never split.
inline std::string ReferenceExpansion(std::string text, const std::array<std::string, 8>& values) {
  const auto cut = [](std::string& s) {
    if (s.size() <= kLongestExpansion) return;
    size_t limit = kLongestExpansion;
    while (limit > 0 && (static_cast<unsigned char>(s[limit]) & 0xC0) == 0x80) --limit;
    s.resize(limit);
  };
  cut(text);
  for (size_t i = 0; i < kTokens.size(); ++i) {
    if (values[i].empty()) continue;
    const std::string token = kTokens[i];
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(token); at != std::string::npos && out.size() <= kLongestExpansion;
         at = text.find(token, from)) {
      out += text.substr(from, at - from) + values[i];
      from = at + token.size();
    }
    if (out.size() <= kLongestExpansion) out += text.substr(from);
    cut(out);
    text = out;
  }
  return text;
}

// Text from a configuration is decoded, so it is whole UTF-8. On broken UTF-8 (a lead
// byte just before a token, a value starting inside a character) the code may cut a
// little earlier than the plain algorithm, and later tokens then see other text: the
// reference holds for whole UTF-8 only.
inline bool IsWholeUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto byte = static_cast<unsigned char>(s[i]);
    const size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace qlx::fuzz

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

// A value that starts inside a character may be cut a little earlier than the plain
// algorithm cuts, and later tokens then see other text: the reference holds for text
// and values that each start at a character.
inline bool StartsAtCharacter(const std::string& s) { return s.empty() || (static_cast<unsigned char>(s[0]) & 0xC0) != 0x80; }

}  // namespace qlx::fuzz

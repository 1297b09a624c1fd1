#pragma once
// A 3 x 5 pixel font for the code letters printed under each toolbar glyph.
#include <array>
#include <optional>

namespace qlx::icons {

constexpr int kFontWidth = 3;
constexpr int kFontHeight = 5;

// One row per line, top first; bit 2 is the leftmost pixel.
using FontGlyph = std::array<unsigned char, kFontHeight>;

// Digits and capital letters; other characters have no glyph.
std::optional<FontGlyph> FontGlyphOf(char c);

inline bool FontPixelSet(const FontGlyph& glyph, int x, int y) {
  return (glyph[y] >> (kFontWidth - 1 - x)) & 1;
}

}  // namespace qlx::icons

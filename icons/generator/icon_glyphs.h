#pragma once
// The pictograms above the code letters: one per family of codes, a family being the
// codes that share their first character's pictogram.
#include <array>
#include <string_view>

namespace qlx::icons {

constexpr int kGlyphWidth = 14;
constexpr int kGlyphHeight = 9;

// Marks, top row first: '.' background, '#' outline, 'o' body, '+' highlight.
using GlyphArt = std::array<std::string_view, kGlyphHeight>;

const GlyphArt& FamilyGlyphOf(char firstCharacter);

}  // namespace qlx::icons

#include "icons/generator/icon_pixel_font.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace qlx::icons {
namespace {

// Every digit and capital has its own glyph, so no two codes print alike.
TEST(IconPixelFont, GivesEachDigitAndCapitalADistinctGlyph) {
  const std::string characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::map<FontGlyph, char> owners;
  for (char c : characters) {
    const auto glyph = FontGlyphOf(c);
    ASSERT_TRUE(glyph) << c;
    for (unsigned char row : *glyph) EXPECT_LT(row, 1u << kFontWidth) << c;
    const auto [it, fresh] = owners.emplace(*glyph, c);
    EXPECT_TRUE(fresh) << c << " looks like " << it->second;
  }
}

// Lower case, punctuation and spaces have no glyph.
TEST(IconPixelFont, HasNoGlyphForOtherCharacters) {
  for (char c : std::string("a_ -\0", 5)) EXPECT_FALSE(FontGlyphOf(c)) << int(c);
}

// Bit 2 of a row is the leftmost pixel.
TEST(IconPixelFont, ReadsRowsLeftToRight) {
  const FontGlyph l = *FontGlyphOf('L');
  EXPECT_TRUE(FontPixelSet(l, 0, 0));
  EXPECT_FALSE(FontPixelSet(l, 2, 0));
  EXPECT_TRUE(FontPixelSet(l, 2, 4));
}

}  // namespace
}  // namespace qlx::icons

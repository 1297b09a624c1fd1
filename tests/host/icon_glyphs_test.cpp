#include "icons/generator/icon_glyphs.h"

#include <gtest/gtest.h>

#include <string>

namespace qlx::icons {
namespace {

// Each pictogram is a full 14 x 9 grid of known marks, so drawing never reads past a row.
TEST(IconGlyphs, AreFullGridsOfKnownMarks) {
  for (char c = ' '; c <= 'Z'; ++c) {
    const GlyphArt& art = FamilyGlyphOf(c);
    for (int y = 0; y < kGlyphHeight; ++y) {
      ASSERT_EQ(art[y].size(), static_cast<std::size_t>(kGlyphWidth)) << c << " row " << y;
      EXPECT_EQ(art[y].find_first_not_of(".#o+"), std::string_view::npos) << c << " row " << y;
    }
  }
}

}  // namespace
}  // namespace qlx::icons

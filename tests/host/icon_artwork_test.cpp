#include "icons/generator/icon_artwork.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "icons/generator/icon_glyphs.h"
#include "icons/generator/icon_pixel_font.h"

namespace qlx::icons {
namespace {

bool IsBackgroundColour(Rgba pixel) {
  return pixel.r == kToolbarBackground.r && pixel.g == kToolbarBackground.g &&
         pixel.b == kToolbarBackground.b;
}

int FontPixelsOf(std::string_view code) {
  int count = 0;
  for (char c : code)
    for (int y = 0; y < kFontHeight; ++y)
      for (int x = 0; x < kFontWidth; ++x) count += FontPixelSet(*FontGlyphOf(c), x, y);
  return count;
}

// Each icon has its shape's size and a left column of plain background: transparent in
// the graded-alpha icons, opaque in the others.
TEST(IconArtwork, DrawsOnTheToolbarBackground) {
  for (const IconEntry& icon : ToolbarIcons()) {
    const IconPicture picture = DrawToolbarIcon(icon);
    ASSERT_EQ(picture.width(), icon.shape.width) << icon.code;
    ASSERT_EQ(picture.height(), icon.shape.height) << icon.code;
    const std::uint8_t alpha = icon.shape.alpha == AlphaUse::Graded ? 0 : 255;
    for (int y = 0; y < picture.height(); ++y) {
      EXPECT_TRUE(IsBackgroundColour(picture.At(0, y))) << icon.code << " row " << y;
      EXPECT_EQ(picture.At(0, y).a, alpha) << icon.code << " row " << y;
    }
  }
}

// Below the pictogram every letter of the code is printed whole, also in the icons
// that are one row short.
TEST(IconArtwork, PrintsTheWholeCodeUnderThePictogram) {
  for (const IconEntry& icon : ToolbarIcons()) {
    const IconPicture picture = DrawToolbarIcon(icon);
    int ink = 0;
    for (int y = kGlyphHeight; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const Rgba pixel = picture.At(x, y);
        ink += pixel.a == 255 && !IsBackgroundColour(pixel);
      }
    EXPECT_EQ(ink, FontPixelsOf(icon.code)) << icon.code;
  }
}

// No two codes share a picture, so every toolbar button is told apart.
TEST(IconArtwork, GivesEveryCodeItsOwnPicture) {
  std::map<std::vector<std::uint8_t>, std::string_view> owners;
  for (const IconEntry& icon : ToolbarIcons()) {
    const IconPicture picture = DrawToolbarIcon(icon);
    std::vector<std::uint8_t> key;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const Rgba p = picture.At(x, y);
        key.insert(key.end(), {p.r, p.g, p.b, p.a});
      }
    const auto [it, fresh] = owners.emplace(key, icon.code);
    EXPECT_TRUE(fresh) << icon.code << " looks like " << it->second;
  }
}

// A code the pixel font cannot print is refused instead of leaving a gap.
TEST(IconArtwork, RefusesCharactersWithoutGlyph) {
  EXPECT_THROW(DrawToolbarIcon(IconEntry{"Ab1", IconShape{}}), std::invalid_argument);
}

}  // namespace
}  // namespace qlx::icons

#include "icons/generator/icon_artwork.h"

#include <array>
#include <stdexcept>
#include <string>

#include "icons/generator/icon_glyphs.h"
#include "icons/generator/icon_pixel_font.h"

namespace qlx::icons {
namespace {

constexpr int kGlyphLeft = 1;
constexpr int kTextTop = kGlyphHeight + 1;
constexpr int kTextLeft = 2;

// Body colours of the pictograms; a code picks one so that a family's icons differ.
constexpr std::array<Rgba, 8> kBodyColours = {{
    {40, 96, 200, 255},   // blue
    {200, 48, 40, 255},   // red
    {48, 150, 60, 255},   // green
    {230, 140, 30, 255},  // orange
    {130, 70, 180, 255},  // purple
    {20, 150, 150, 255},  // teal
    {150, 100, 50, 255},  // brown
    {200, 50, 140, 255},  // magenta
}};

struct Palette {
  Rgba body;
  Rgba outline;
  Rgba highlight;
};

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, int percentOfTo) {
  return static_cast<std::uint8_t>((from * (100 - percentOfTo) + to * percentOfTo) / 100);
}

Rgba Shade(Rgba colour, std::uint8_t towards, int percent) {
  return {Mix(colour.r, towards, percent), Mix(colour.g, towards, percent),
          Mix(colour.b, towards, percent), 255};
}

Palette PaletteOf(std::string_view code) {
  unsigned hash = 0;
  for (char c : code) hash = hash * 31 + static_cast<unsigned char>(c);
  const Rgba body = kBodyColours[hash % kBodyColours.size()];
  return {body, Shade(body, 0, 50), Shade(body, 255, 55)};
}

void DrawGlyph(IconPicture& picture, const GlyphArt& art, const Palette& palette) {
  for (int y = 0; y < kGlyphHeight; ++y) {
    for (int x = 0; x < kGlyphWidth; ++x) {
      switch (art[y][x]) {
        case '#': picture.Set(kGlyphLeft + x, y, palette.outline); break;
        case 'o': picture.Set(kGlyphLeft + x, y, palette.body); break;
        case '+': picture.Set(kGlyphLeft + x, y, palette.highlight); break;
        default: break;
      }
    }
  }
}

void DrawLetters(IconPicture& picture, std::string_view code, Rgba ink) {
  int left = kTextLeft;
  for (char c : code) {
    const auto glyph = FontGlyphOf(c);
    if (!glyph) throw std::invalid_argument("no pixel-font glyph for code " + std::string(code));
    for (int y = 0; y < kFontHeight; ++y)
      for (int x = 0; x < kFontWidth; ++x)
        if (FontPixelSet(*glyph, x, y)) picture.Set(left + x, kTextTop + y, ink);
    left += kFontWidth + 1;
  }
}

// The background darkened, so that a consumer that ignores alpha still shows a soft
// shadow instead of a black one.
Rgba ShadowColour(int darkenPercent, std::uint8_t alpha) {
  Rgba shadow = Shade(kToolbarBackground, 0, darkenPercent);
  shadow.a = alpha;
  return shadow;
}

// Casts a shadow down and to the right of every opaque pixel onto the transparent
// background: strong next to the ink, fading one pixel further. The rest of the
// background stays fully transparent.
void CastShadow(IconPicture& picture) {
  const Rgba nearShadow = ShadowColour(45, 112);
  const Rgba farShadow = ShadowColour(20, 48);
  const IconPicture ink = picture;
  auto isInk = [&](int x, int y) { return ink.Contains(x, y) && ink.At(x, y).a == 255; };
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (isInk(x, y)) continue;
      if (isInk(x - 1, y - 1))
        picture.Set(x, y, nearShadow);
      else if (isInk(x - 2, y - 2))
        picture.Set(x, y, farShadow);
    }
  }
}

}  // namespace

IconPicture DrawToolbarIcon(const IconEntry& entry) {
  const bool graded = entry.shape.alpha == AlphaUse::Graded;
  Rgba background = kToolbarBackground;
  if (graded) background.a = 0;

  IconPicture picture(entry.shape.width, entry.shape.height, background);
  const Palette palette = PaletteOf(entry.code);
  DrawGlyph(picture, FamilyGlyphOf(entry.code.empty() ? '\0' : entry.code.front()), palette);
  DrawLetters(picture, entry.code, palette.outline);
  if (graded) CastShadow(picture);
  return picture;
}

}  // namespace qlx::icons

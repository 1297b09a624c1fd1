/*
 * Paints the header emblem and the side picture pixel by pixel into memory. Each picture starts as
 * a plain or shaded background, and the rings and then the square go over it, so the order of the
 * calls decides what ends up on top. Ring mixes its colour with the pixels already there, which is
 * why the background must be finished first.
 */
#include "wizard/page_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qlx::wizard {

namespace {

// Packs red into bits 16-23, green into 8-15 and blue into 0-7: (0, 84, 166) gives 0x0054A6. Each
// part must be 0-255, or it spills into its neighbour.
uint32_t Rgb(int red, int green, int blue) {
  return (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | static_cast<uint32_t>(blue);
}

// Mixes two colours; weight 0 gives from, 1 gives to.
uint32_t Blend(uint32_t from, uint32_t to, double weight) {
  weight = std::clamp(weight, 0.0, 1.0);
  // Channels are mixed apart and rounded: 0 towards 255 at weight 0.12 is 30.6, stored as 31.
  const auto channel = [&](int shift) {
    const double a = (from >> shift) & 0xFF;
    const double b = (to >> shift) & 0xFF;
    return static_cast<int>(std::lround(a + (b - a) * weight));
  };
  return Rgb(channel(16), channel(8), channel(0));
}

platform::Image Blank(int width, int height, uint32_t color) {
  return platform::Image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, color)};
}

void Put(platform::Image& image, int x, int y, uint32_t color) {
  // Points outside are dropped, so shapes may overlap the edge. Without the test an x past the
  // right side would land in the next row.
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
  image.pixels[static_cast<size_t>(y) * image.width + x] = color;
}

// A ring of the given radius and thickness, softened at its edges.
void Ring(platform::Image& image, double cx, double cy, double radius, double thickness, uint32_t color) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // This is the distance from the ring's middle line, so the band reaches thickness to both
      // sides: radius 20 and thickness 3 cover 17 to 23 from the centre. A pixel at 21.5 is 1.5
      // off the line and gets half ring colour, half background.
      const double distance = std::abs(std::hypot(x - cx, y - cy) - radius);
      if (distance < thickness) {
        const uint32_t under = image.pixels[static_cast<size_t>(y) * image.width + x];
        Put(image, x, y, Blend(color, under, distance / thickness));
      }
    }
  }
}

// A drafting square: the plug-in's sign, an outlined square with a diagonal.
void DraftingSquare(platform::Image& image, int left, int top, int size, uint32_t color) {
  // Both ends are included, so size 16 covers 17 pixels a side. The diagonal runs from bottom left
  // to top right.
  for (int i = 0; i <= size; ++i) {
    Put(image, left + i, top, color);
    Put(image, left + i, top + size, color);
    Put(image, left, top + i, color);
    Put(image, left + size, top + i, color);
    Put(image, left + i, top + size - i, color);
  }
}

platform::Image DrawHeaderPicture() {
  const uint32_t white = Rgb(255, 255, 255);
  platform::Image image = Blank(77, 59, white);
  Ring(image, 38, 29, 20, 3.0, Rgb(0, 84, 166));
  Ring(image, 38, 29, 11, 2.0, Rgb(0, 150, 200));
  // Half of 16 from the ring centre (38, 29) gives the corner (30, 21); centre, corner and size
  // must change together to stay aligned.
  DraftingSquare(image, 30, 21, 16, Rgb(0, 84, 166));
  return image;
}

platform::Image DrawSidePicture() {
  const int width = 166;
  const int height = 312;
  const uint32_t top = Rgb(0, 56, 128);
  const uint32_t bottom = Rgb(120, 190, 235);
  platform::Image image = Blank(width, height, top);
  for (int y = 0; y < height; ++y) {
    // Dividing by height - 1 lets the last row reach the bottom colour exactly. The cast keeps the
    // division from being a whole-number one, which would give 0 for every row but the last.
    const uint32_t row = Blend(top, bottom, static_cast<double>(y) / (height - 1));
    for (int x = 0; x < width; ++x) Put(image, x, y, row);
  }
  // A faint drawing grid, as on a CAD sheet.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // One test for both directions lightens a crossing once; separate passes would leave
      // brighter dots there.
      if (x % 16 == 0 || y % 16 == 0) {
        Put(image, x, y, Blend(image.pixels[static_cast<size_t>(y) * width + x], Rgb(255, 255, 255), 0.12));
      }
    }
  }
  const uint32_t light = Rgb(235, 245, 255);
  Ring(image, 83, 110, 52, 3.5, light);
  Ring(image, 83, 110, 30, 2.5, Rgb(255, 200, 60));
  DraftingSquare(image, 61, 88, 44, light);
  return image;
}

}  // namespace

// Each picture is drawn once per program; every page that shows it shares its pixels.
std::shared_ptr<const platform::Image> HeaderPicture() {
  static const auto picture = std::make_shared<const platform::Image>(DrawHeaderPicture());
  return picture;
}

std::shared_ptr<const platform::Image> SidePicture() {
  static const auto picture = std::make_shared<const platform::Image>(DrawSidePicture());
  return picture;
}

}  // namespace qlx::wizard

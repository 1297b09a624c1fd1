#pragma once
// A small RGBA picture, addressed top row first, that the artwork draws into.
#include <cstdint>
#include <vector>

namespace qlx::icons {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class IconPicture {
 public:
  IconPicture(int width, int height, Rgba fill)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgba At(int x, int y) const { return pixels_[Index(x, y)]; }
  // Points outside the picture are dropped, so glyphs may be cut at the edges.
  void Set(int x, int y, Rgba colour) {
    if (Contains(x, y)) pixels_[Index(x, y)] = colour;
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};

}  // namespace qlx::icons

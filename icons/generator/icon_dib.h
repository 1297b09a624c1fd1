#pragma once
// Encodes a picture as a device-independent bitmap, as RT_BITMAP resources hold it.
#include <cstdint>
#include <vector>

#include "icons/generator/icon_picture.h"

namespace qlx::icons {

constexpr int kInfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr int kFileHeaderSize = 14;  // BITMAPFILEHEADER

// The header, then the pixel rows bottom row first in blue-green-red(-alpha) order,
// BI_RGB, no colour table. bitsPerPixel is 24 (alpha dropped) or 32; other depths
// throw std::invalid_argument.
std::vector<std::uint8_t> EncodePackedDib(const IconPicture& picture, int bitsPerPixel);

// A .bmp file: the file header in front of the packed bitmap. Resource compilers strip
// the file header again when they store the bitmap.
std::vector<std::uint8_t> EncodeBitmapFile(const IconPicture& picture, int bitsPerPixel);

}  // namespace qlx::icons

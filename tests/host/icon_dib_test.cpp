#include "icons/generator/icon_dib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "icons/generator/icon_artwork.h"
#include "icons/generator/icon_catalog.h"

namespace qlx::icons {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t U32At(const Bytes& bytes, std::size_t offset) {
  return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
         static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}
std::uint16_t U16At(const Bytes& bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Alpha bytes of a 32-bit packed bitmap.
std::vector<std::uint8_t> AlphaOf(const Bytes& dib) {
  std::vector<std::uint8_t> alpha;
  for (std::size_t i = kInfoHeaderSize + 3; i < dib.size(); i += 4) alpha.push_back(dib[i]);
  return alpha;
}

struct ShapeCase {
  std::string_view code;
  int height;
  int bitsPerPixel;
  std::size_t resourceSize;
};

class IconDibShapes : public testing::TestWithParam<ShapeCase> {};

const IconEntry& EntryOf(std::string_view code) {
  for (const IconEntry& icon : ToolbarIcons())
    if (icon.code == code) return icon;
  throw std::out_of_range(std::string(code));
}

// The generator's bitmap of each shape has the header and size RT_BITMAP expects.
TEST_P(IconDibShapes, EncodesHeaderAndSizeOfTheShape) {
  const ShapeCase& c = GetParam();
  const IconEntry& icon = EntryOf(c.code);
  const Bytes dib = EncodePackedDib(DrawToolbarIcon(icon), icon.shape.bitsPerPixel);

  ASSERT_EQ(dib.size(), c.resourceSize);
  EXPECT_EQ(U32At(dib, 0), 40u);                     // biSize
  EXPECT_EQ(static_cast<std::int32_t>(U32At(dib, 4)), 16);        // biWidth
  EXPECT_EQ(static_cast<std::int32_t>(U32At(dib, 8)), c.height);  // biHeight > 0: bottom-up
  EXPECT_EQ(U16At(dib, 12), 1);                      // biPlanes
  EXPECT_EQ(U16At(dib, 14), c.bitsPerPixel);         // biBitCount
  EXPECT_EQ(U32At(dib, 16), 0u);                     // biCompression: BI_RGB
  EXPECT_EQ(U32At(dib, 20), c.resourceSize - 40);    // biSizeImage
  EXPECT_EQ(U32At(dib, 32), 0u);                     // biClrUsed: no colour table
  EXPECT_EQ(U32At(dib, 36), 0u);                     // biClrImportant
}

INSTANTIATE_TEST_SUITE_P(EveryShape, IconDibShapes,
                         testing::Values(ShapeCase{"AAB", 16, 24, 808}, ShapeCase{"AAC", 16, 32, 1064},
                                         ShapeCase{"AOT", 16, 32, 1064}, ShapeCase{"DSL", 15, 24, 760},
                                         ShapeCase{"TTI", 15, 24, 760}),
                         [](const auto& info) { return std::string(info.param.code); });

// Opaque 32-bit bitmaps have alpha 255 everywhere; graded ones mix transparent, opaque
// and partly transparent pixels.
TEST(IconDib, KeepsTheAlphaRuleOfEach32BitIcon) {
  for (const IconEntry& icon : ToolbarIcons()) {
    if (icon.shape.bitsPerPixel != 32) continue;
    const std::vector<std::uint8_t> alpha = AlphaOf(EncodePackedDib(DrawToolbarIcon(icon), 32));
    bool transparent = false, opaque = false, partial = false;
    for (std::uint8_t a : alpha) {
      transparent |= a == 0;
      opaque |= a == 255;
      partial |= a > 0 && a < 255;
    }
    if (icon.shape.alpha == AlphaUse::Opaque) {
      EXPECT_TRUE(opaque && !transparent && !partial) << icon.code;
    } else {
      EXPECT_TRUE(opaque && transparent && partial) << icon.code;
    }
  }
}

// Rows are stored bottom row first, pixels as blue, green, red (and alpha), rows padded
// to whole 32-bit words.
TEST(IconDib, StoresRowsBottomUpInBgrOrder) {
  IconPicture picture(3, 2, Rgba{0, 0, 0, 255});
  picture.Set(0, 0, Rgba{10, 20, 30, 40});  // top left
  picture.Set(2, 1, Rgba{50, 60, 70, 80});  // bottom right

  const Bytes dib24 = EncodePackedDib(picture, 24);
  ASSERT_EQ(dib24.size(), 40u + 2 * 12);  // 9 bytes of pixels + 3 of padding per row
  EXPECT_EQ(Bytes(dib24.begin() + 46, dib24.begin() + 49), (Bytes{70, 60, 50}));  // first row
  EXPECT_EQ(Bytes(dib24.begin() + 52, dib24.begin() + 55), (Bytes{30, 20, 10}));  // second row

  const Bytes dib32 = EncodePackedDib(picture, 32);
  ASSERT_EQ(dib32.size(), 40u + 2 * 12);
  EXPECT_EQ(Bytes(dib32.begin() + 48, dib32.begin() + 52), (Bytes{70, 60, 50, 80}));
  EXPECT_EQ(Bytes(dib32.begin() + 52, dib32.begin() + 56), (Bytes{30, 20, 10, 40}));
}

// The .bmp file is "BM", its size and the pixel offset, then the packed bitmap unchanged.
TEST(IconDib, WrapsThePackedBitmapInAFileHeader) {
  IconPicture picture(16, 15, kToolbarBackground);
  const Bytes dib = EncodePackedDib(picture, 24);
  const Bytes file = EncodeBitmapFile(picture, 24);
  ASSERT_EQ(file.size(), 14 + dib.size());
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32At(file, 2), file.size());
  EXPECT_EQ(U32At(file, 10), 54u);
  EXPECT_EQ(Bytes(file.begin() + 14, file.end()), dib);
}

// Depths other than 24 and 32 are refused rather than written wrongly.
TEST(IconDib, RefusesOtherDepths) {
  IconPicture picture(16, 16, kToolbarBackground);
  for (int bits : {1, 8, 16}) EXPECT_THROW(EncodePackedDib(picture, bits), std::invalid_argument) << bits;
}

}  // namespace
}  // namespace qlx::icons

/*
 * Turns a picture into bitmap bytes in memory. EncodePackedDib checks the depth, then sends the
 * header and the pixel rows through one writer that only appends, so the calls have to come in the
 * order of the format. EncodeBitmapFile puts a file header in front of that result and so shares
 * its depth check.
 */
#include "icons/generator/icon_dib.h"

#include <stdexcept>

namespace qlx::icons {
namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::int32_t kPixelsPerMetreAt96Dpi = 3780;

// Keeps a reference to the caller's vector, which must outlive the writer. Shifting takes the
// lowest byte first whatever the host's byte order.
class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void U8(std::uint8_t value) { out_.push_back(value); }
  void U16(std::uint16_t value) { Bytes(value, 2); }
  void U32(std::uint32_t value) { Bytes(value, 4); }
  void I32(std::int32_t value) { Bytes(static_cast<std::uint32_t>(value), 4); }

 private:
  void Bytes(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) out_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  std::vector<std::uint8_t>& out_;
};

// Rows are padded to whole 32-bit words.
std::uint32_t RowStride(int width, int bitsPerPixel) {
  // Adding 31 before the division rounds up to whole words: 15 pixels of 24 bits are 360 bits, 391
  // / 32 = 12 words, 48 bytes.
  return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

void WriteInfoHeader(LittleEndianWriter& out, const IconPicture& picture, int bitsPerPixel) {
  // The fields below must add up to these 40 bytes, because EncodeBitmapFile computes the pixel
  // offset from the same constant.
  out.U32(kInfoHeaderSize);
  out.I32(picture.width());
  out.I32(picture.height());  // positive: bottom row first
  out.U16(1);                 // planes
  out.U16(static_cast<std::uint16_t>(bitsPerPixel));
  out.U32(kBiRgb);
  out.U32(RowStride(picture.width(), bitsPerPixel) * static_cast<std::uint32_t>(picture.height()));
  out.I32(kPixelsPerMetreAt96Dpi);
  out.I32(kPixelsPerMetreAt96Dpi);
  out.U32(0);  // colours used: no colour table
  out.U32(0);  // colours important
}

void WriteRows(LittleEndianWriter& out, const IconPicture& picture, int bitsPerPixel) {
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(picture.width() * bitsPerPixel / 8);
  // 15 pixels of 24 bits fill 45 of 48 bytes and leave 3 to pad; 32-bit rows leave none.
  const std::uint32_t padding = RowStride(picture.width(), bitsPerPixel) - pixelBytes;
  for (int y = picture.height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Rgba pixel = picture.At(x, y);
      out.U8(pixel.b);
      out.U8(pixel.g);
      out.U8(pixel.r);
      if (bitsPerPixel == 32) out.U8(pixel.a);
    }
    for (std::uint32_t i = 0; i < padding; ++i) out.U8(0);
  }
}

}  // namespace

std::vector<std::uint8_t> EncodePackedDib(const IconPicture& picture, int bitsPerPixel) {
  if (bitsPerPixel != 24 && bitsPerPixel != 32)
    throw std::invalid_argument("only 24- and 32-bit bitmaps are encoded");
  std::vector<std::uint8_t> dib;
  LittleEndianWriter out(dib);
  WriteInfoHeader(out, picture, bitsPerPixel);
  WriteRows(out, picture, bitsPerPixel);
  return dib;
}

std::vector<std::uint8_t> EncodeBitmapFile(const IconPicture& picture, int bitsPerPixel) {
  const std::vector<std::uint8_t> dib = EncodePackedDib(picture, bitsPerPixel);
  std::vector<std::uint8_t> file;
  LittleEndianWriter out(file);
  out.U8('B');
  out.U8('M');
  // Counts the file header too: a 16 x 16 picture at 24 bits gives 14 + 40 + 768 = 822 bytes.
  out.U32(static_cast<std::uint32_t>(kFileHeaderSize + dib.size()));
  out.U32(0);  // reserved
  out.U32(kFileHeaderSize + kInfoHeaderSize);  // pixels follow the headers directly
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

}  // namespace qlx::icons

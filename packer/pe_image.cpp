#include "packer/pe_image.h"

#include <algorithm>
#include <cstdint>

#include "packer/little_endian.h"
#include "packer/pack_error.h"

namespace qlx::packer {

namespace {

constexpr size_t kSectionHeaderSize = 40;
constexpr uint32_t kReadableData = 0x40000040;  // IMAGE_SCN_CNT_INITIALIZED_DATA | IMAGE_SCN_MEM_READ
constexpr int kCertificateDirectory = 4;

// Where the headers' fields of one image are.
struct Layout {
  size_t optional = 0;       // the optional header
  size_t sectionTable = 0;
  size_t sectionCount = 0;
  size_t dataDirectories = 0;
  size_t directoryCount = 0;
};

uint64_t Field(std::string_view image, size_t offset, int size) { return ReadLittleEndian(image, offset, size, "the program file"); }

Layout ReadLayout(std::string_view image) {
  if (image.substr(0, 2) != "MZ") throw PackError("the stub is not a Windows program");
  const size_t pe = Field(image, 0x3c, 4);
  if (image.substr(pe, 4) != std::string_view("PE\0\0", 4)) throw PackError("the stub is not a Windows program");
  Layout layout;
  layout.sectionCount = Field(image, pe + 6, 2);
  layout.optional = pe + 24;
  layout.sectionTable = layout.optional + Field(image, pe + 20, 2);
  const uint64_t magic = Field(image, layout.optional, 2);
  if (magic != 0x10b && magic != 0x20b) throw PackError("the stub is neither a 32-bit nor a 64-bit program");
  const size_t directories = layout.optional + (magic == 0x10b ? 96 : 112);
  layout.directoryCount = Field(image, directories - 4, 4);
  layout.dataDirectories = directories;
  return layout;
}

size_t SectionHeader(const Layout& layout, size_t index) { return layout.sectionTable + index * kSectionHeaderSize; }

uint64_t AlignUp(uint64_t value, uint64_t alignment) { return (value + alignment - 1) / alignment * alignment; }

// The sum Windows' CheckSumMappedFile computes: 16-bit words with carries folded, plus the length.
uint32_t ImageChecksum(std::string_view image, size_t checksumField) {
  uint64_t sum = 0;
  for (size_t offset = 0; offset < image.size(); offset += 2) {
    if (offset == checksumField || offset == checksumField + 2) continue;
    uint64_t word = uint8_t(image[offset]);
    if (offset + 1 < image.size()) word |= uint64_t(uint8_t(image[offset + 1])) << 8;
    sum += word;
    sum = (sum & 0xffff) + (sum >> 16);
  }
  sum = (sum & 0xffff) + (sum >> 16);
  return uint32_t(sum + image.size());
}

void CheckUnsignedWithoutTrailingData(std::string_view image, const Layout& layout, uint64_t rawEnd) {
  if (layout.directoryCount > kCertificateDirectory &&
      Field(image, layout.dataDirectories + 8 * kCertificateDirectory + 4, 4) != 0) {
    throw PackError("the stub is signed already: sign the package instead");
  }
  if (image.size() != rawEnd) throw PackError("the stub has data after its last section");
}

}  // namespace

std::string AppendSection(const std::string& original, std::string_view name, std::string_view data) {
  const Layout layout = ReadLayout(original);
  const uint64_t sectionAlignment = Field(original, layout.optional + 32, 4);
  const uint64_t fileAlignment = Field(original, layout.optional + 36, 4);
  const uint64_t headersSize = Field(original, layout.optional + 60, 4);
  uint64_t virtualEnd = 0, rawEnd = headersSize, firstRaw = UINT64_MAX;
  for (size_t i = 0; i < layout.sectionCount; ++i) {
    const size_t header = SectionHeader(layout, i);
    const uint64_t virtualSize = Field(original, header + 8, 4), address = Field(original, header + 12, 4);
    const uint64_t rawSize = Field(original, header + 16, 4), rawStart = Field(original, header + 20, 4);
    virtualEnd = std::max(virtualEnd, address + std::max(virtualSize, rawSize));
    if (rawSize != 0) {
      rawEnd = std::max(rawEnd, rawStart + rawSize);
      firstRaw = std::min(firstRaw, rawStart);
    }
  }
  CheckUnsignedWithoutTrailingData(original, layout, rawEnd);
  const size_t newHeader = SectionHeader(layout, layout.sectionCount);
  if (newHeader + kSectionHeaderSize > std::min(headersSize, firstRaw) ||
      original.find_first_not_of('\0', newHeader) < newHeader + kSectionHeaderSize) {
    throw PackError("the stub has no room for another section");
  }

  std::string image = original;
  const uint64_t address = AlignUp(virtualEnd, sectionAlignment);
  const uint64_t rawStart = AlignUp(image.size(), fileAlignment);
  const uint64_t rawSize = AlignUp(data.size(), fileAlignment);
  image.resize(rawStart, '\0');
  image += data;
  image.resize(rawStart + rawSize, '\0');

  std::string header(name.substr(0, 8));
  header.resize(8, '\0');
  PutLittleEndian(header, data.size(), 4);
  PutLittleEndian(header, address, 4);
  PutLittleEndian(header, rawSize, 4);
  PutLittleEndian(header, rawStart, 4);
  PutLittleEndian(header, 0, 8);  // relocations and line numbers
  PutLittleEndian(header, 0, 4);  // their counts
  PutLittleEndian(header, kReadableData, 4);
  image.replace(newHeader, kSectionHeaderSize, header);
  WriteLittleEndian(image, layout.optional - 24 + 6, layout.sectionCount + 1, 2);
  WriteLittleEndian(image, layout.optional + 8, Field(image, layout.optional + 8, 4) + rawSize, 4);
  WriteLittleEndian(image, layout.optional + 56, AlignUp(address + data.size(), sectionAlignment), 4);
  WriteLittleEndian(image, layout.optional + 64, ImageChecksum(image, layout.optional + 64), 4);
  return image;
}

std::string_view SectionBytes(std::string_view image, std::string_view name) {
  const Layout layout = ReadLayout(image);
  for (size_t i = 0; i < layout.sectionCount; ++i) {
    const size_t header = SectionHeader(layout, i);
    std::string_view own = image.substr(header, 8);
    own = own.substr(0, own.find('\0'));
    if (own != name) continue;
    const uint64_t size = Field(image, header + 8, 4), start = Field(image, header + 20, 4);
    if (start > image.size() || image.size() - start < size) throw PackError("the package file is cut short");
    return image.substr(start, size);
  }
  throw PackError("the file holds no package payload");
}

}  // namespace qlx::packer

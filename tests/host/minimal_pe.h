#pragma once
// A small valid PE image (one .text section, no data after it) for the packer's tests,
// which cannot build the real package program on the host.
#include <string>

#include "packer/little_endian.h"

namespace qlx::test {

inline std::string MinimalPeImage() {
  using packer::PutLittleEndian;
  std::string image = "MZ";
  image.resize(0x3c, '\0');
  PutLittleEndian(image, 0x40, 4);  // e_lfanew
  image += std::string("PE\0\0", 4);
  PutLittleEndian(image, 0x14c, 2);  // i386
  PutLittleEndian(image, 1, 2);      // sections
  image.append(12, '\0');
  PutLittleEndian(image, 224, 2);    // optional header size
  PutLittleEndian(image, 0x102, 2);  // executable, 32-bit
  const size_t optional = image.size();
  PutLittleEndian(image, 0x10b, 2);
  image.resize(optional + 32, '\0');
  PutLittleEndian(image, 0x1000, 4);  // section alignment
  PutLittleEndian(image, 0x200, 4);   // file alignment
  image.resize(optional + 56, '\0');
  PutLittleEndian(image, 0x2000, 4);  // size of image
  PutLittleEndian(image, 0x200, 4);   // size of headers
  image.resize(optional + 92, '\0');
  PutLittleEndian(image, 16, 4);  // data directories
  image.resize(optional + 224, '\0');
  image += std::string(".text\0\0\0", 8);
  PutLittleEndian(image, 0x10, 4);     // virtual size
  PutLittleEndian(image, 0x1000, 4);   // address
  PutLittleEndian(image, 0x200, 4);    // raw size
  PutLittleEndian(image, 0x200, 4);    // raw start
  image.append(12, '\0');
  PutLittleEndian(image, 0x60000020, 4);
  image.resize(0x200, '\0');
  image += std::string(16, '\xc3');
  image.resize(0x400, '\0');
  return image;
}

}  // namespace qlx::test

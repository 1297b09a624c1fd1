#pragma once
// Little-endian fields of the cabinet and the PE image, written into and read from bytes.
#include <cstdint>
#include <string>
#include <string_view>

#include "packer/pack_error.h"

namespace qlx::packer {

inline void PutLittleEndian(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char(value >> (8 * i)));
}

// The field at offset; a PackError naming what when it lies beyond the bytes.
inline uint64_t ReadLittleEndian(std::string_view bytes, size_t offset, int size, const char* what) {
  if (offset > bytes.size() || bytes.size() - offset < size_t(size)) throw PackError(std::string(what) + " is cut short");
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | uint8_t(bytes[offset + i]);
  return value;
}

inline void WriteLittleEndian(std::string& bytes, size_t offset, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[offset + i] = char(value >> (8 * i));
}

}  // namespace qlx::packer

#pragma once
// The cabinet format's fixed values, shared by its writer and its reader.
#include <cstddef>
#include <cstdint>

namespace qlx::packer::cab {

inline constexpr const char* kSignature = "MSCF";
inline constexpr size_t kHeaderSize = 36;
inline constexpr size_t kFolderSize = 8;
inline constexpr size_t kFileEntrySize = 16;  // before the name
inline constexpr size_t kDataHeaderSize = 8;
inline constexpr uint8_t kVersionMinor = 3;
inline constexpr uint8_t kVersionMajor = 1;
inline constexpr uint16_t kCompressNone = 0;
inline constexpr uint16_t kCompressMszip = 1;
inline constexpr size_t kBlockSize = 32768;
inline constexpr size_t kMaxCount = 65535;
inline constexpr uint16_t kDate1980 = (0 << 9) | (1 << 5) | 1;  // 1980-01-01
inline constexpr uint16_t kAttributeArchive = 0x20;
inline constexpr uint16_t kAttributeNameIsUtf8 = 0x80;

}  // namespace qlx::packer::cab

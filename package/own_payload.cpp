#include "package/own_payload.h"

#include <windows.h>

#include <cstring>

#include "packer/payload_layout.h"

namespace qlx::package {

namespace {

uint64_t Field(const unsigned char* at) {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = value << 8 | at[i];
  return value;
}

// The payload section's bytes in memory and their size; false when there is none.
bool FindSection(const unsigned char*& bytes, size_t& size) {
  const auto* base = reinterpret_cast<const unsigned char*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
    if (std::strncmp(reinterpret_cast<const char*>(section->Name), payload::kSectionName, IMAGE_SIZEOF_SHORT_NAME) != 0) {
      continue;
    }
    bytes = base + section->VirtualAddress;
    size = section->Misc.VirtualSize;
    return true;
  }
  return false;
}

}  // namespace

bool FindVerifiedPayload(const CryptoProvider& crypto, Payload& payload) {
  const unsigned char* bytes = nullptr;
  size_t size = 0;
  if (!FindSection(bytes, size) || size < payload::kCabinetStart) return false;
  if (std::memcmp(bytes, payload::kMagic, sizeof payload::kMagic) != 0) return false;
  const uint64_t cabinetSize = Field(bytes + payload::kCabinetSizeField);
  if (cabinetSize > size - payload::kCabinetStart) return false;
  const size_t hashed = payload::kCabinetStart - payload::kHashedStart + size_t(cabinetSize);
  if (!crypto.Sha256Matches(bytes + payload::kHashedStart, hashed, bytes + payload::kDigestStart)) return false;
  payload.cabinet = bytes + payload::kCabinetStart;
  payload.cabinetSize = size_t(cabinetSize);
  payload.unpackedSize = Field(bytes + payload::kUnpackedSizeField);
  return true;
}

}  // namespace qlx::package

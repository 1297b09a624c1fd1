#include "packer/payload.h"

#include "packer/little_endian.h"
#include "packer/pack_error.h"
#include "packer/payload_layout.h"
#include "packer/sha256.h"

namespace qlx::packer {

std::string MakePayload(const std::string& cabinet, uint64_t unpackedBytes) {
  std::string hashed;
  PutLittleEndian(hashed, cabinet.size(), 8);
  PutLittleEndian(hashed, unpackedBytes, 8);
  hashed += cabinet;
  const Sha256Digest digest = Sha256(hashed);
  return std::string(payload::kMagic, sizeof payload::kMagic) + std::string(digest.begin(), digest.end()) + hashed;
}

std::string VerifiedCabinet(std::string_view payload) {
  if (payload.substr(0, sizeof payload::kMagic) != std::string_view(payload::kMagic, sizeof payload::kMagic)) {
    throw PackError("the payload is damaged: its start is not a package's");
  }
  const uint64_t size = ReadLittleEndian(payload, payload::kCabinetSizeField, 8, "the payload");
  ReadLittleEndian(payload, payload::kUnpackedSizeField, 8, "the payload");
  if (payload.size() - payload::kCabinetStart < size) throw PackError("the payload is cut short");
  const Sha256Digest digest = Sha256(payload.substr(payload::kHashedStart, payload::kCabinetStart - payload::kHashedStart + size));
  if (payload.substr(payload::kDigestStart, payload::kDigestSize) != std::string(digest.begin(), digest.end())) {
    throw PackError("the payload is damaged: its SHA-256 digest does not match");
  }
  return std::string(payload.substr(payload::kCabinetStart, size));
}

}  // namespace qlx::packer

#pragma once
// The payload inside this program's own image: read from the mapped image, which no
// one can change while the program runs.
#include <cstddef>
#include <cstdint>

#include "package/crypto_provider.h"

namespace qlx::package {

struct Payload {
  const unsigned char* cabinet = nullptr;
  size_t cabinetSize = 0;
  uint64_t unpackedSize = 0;
};

// The payload when its section is there, whole, and its digest matches; else false.
bool FindVerifiedPayload(const CryptoProvider& crypto, Payload& payload);

}  // namespace qlx::package

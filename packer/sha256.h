#pragma once
// SHA-256 of a byte string, written here so the packer needs no crypto library on
// either build; the package checks the same digest with Windows' own provider.
#include <array>
#include <cstdint>
#include <string_view>

namespace qlx::packer {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);

}  // namespace qlx::packer

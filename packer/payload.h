#pragma once
// The payload section: the setup folder's cabinet behind its size fields and digest.
#include <cstdint>
#include <string>
#include <string_view>

namespace qlx::packer {

std::string MakePayload(const std::string& cabinet, uint64_t unpackedBytes);

// The cabinet of a payload whose digest matches; PackError when the section is damaged
// or cut short.
std::string VerifiedCabinet(std::string_view payload);

}  // namespace qlx::packer

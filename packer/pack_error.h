#pragma once
// Why a package cannot be made or read: the message for the vendor, in one sentence.
#include <stdexcept>
#include <string>

namespace qlx::packer {

class PackError : public std::runtime_error {
 public:
  explicit PackError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qlx::packer

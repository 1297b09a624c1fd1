#pragma once
// Paths as the command line and the output carry them: UTF-8 text on both builds.
#include <filesystem>
#include <string>

namespace qlx::packer {

inline std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace qlx::packer

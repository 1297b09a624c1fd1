#include "platform/shell.h"

#include <cctype>

namespace qlx::platform {

ShortcutIcon ParseIconLocation(const std::string& location) {
  const size_t comma = location.find_last_of(',');
  if (comma == std::string::npos || comma + 1 == location.size()) return {location, 0};
  const std::string number = location.substr(comma + 1);
  const size_t digits = number[0] == '-' ? 1 : 0;
  if (number.size() == digits) return {location, 0};
  for (size_t i = digits; i < number.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(number[i]))) return {location, 0};
  }
  return {location.substr(0, comma), std::stoi(number)};
}

}  // namespace qlx::platform

/*
 * Splits an icon location at its last comma into path and index; unless digits, with an optional
 * minus, follow that comma, the whole text is the path.
 */
#include "platform/shell.h"

#include <cctype>
#include <charconv>

namespace qlx::platform {

ShortcutIcon ParseIconLocation(const std::string& location) {
  const size_t comma = location.find_last_of(',');
  const ShortcutIcon whole{location, 0, ""};
  if (comma == std::string::npos || comma + 1 == location.size()) return whole;
  const std::string number = location.substr(comma + 1);
  const size_t digits = number[0] == '-' ? 1 : 0;
  if (number.size() == digits) return whole;
  for (size_t i = digits; i < number.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(number[i]))) return whole;
  }
  ShortcutIcon icon{location.substr(0, comma), 0, ""};
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), icon.index);
  // On overflow from_chars leaves icon.index at 0: "a.dll,99999999999" gives path a.dll and keeps
  // the digits here.
  if (error == std::errc::result_out_of_range) icon.indexOutOfRange = number;
  return icon;
}

}  // namespace qlx::platform

#include "installer/shown_number.h"

#include <cstdio>
#include <cstdlib>

namespace qlx::installer {

std::string FormatShownNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text = buffer;
  // Keep exactly one decimal at least; drop the others while they are zero.
  while (text.size() > 2 && text.back() == '0' && text[text.size() - 2] != '.') text.pop_back();
  const bool negative = !text.empty() && text[0] == '-';
  const size_t digits = negative ? 1 : 0;
  if (text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
  if (negative && text == "-.0") text = ".0";
  return text;
}

double ReadShownNumber(const std::string& shown) {
  // strtod follows the C locale's "." unless the program changed it; this program never does.
  return std::strtod(shown.c_str(), nullptr);
}

}  // namespace qlx::installer

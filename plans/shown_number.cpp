#include "plans/shown_number.h"

#include <cmath>
#include <cstdint>

namespace qlx::installer {

namespace {

constexpr int kDecimals = 3;
constexpr int64_t kScale = 1000;  // 10 ^ kDecimals

}  // namespace

// Whole thousandths, so that neither the C runtime's printf nor its strtod (some 40 KB
// of each program) is needed. Scaling first can round differently from the exact
// decimal value only within one unit in the last place of a half thousandth.
std::string FormatShownNumber(double value) {
  const int64_t thousandths = std::llround(value * kScale);
  const bool negative = thousandths < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(thousandths) : static_cast<uint64_t>(thousandths);
  std::string fraction = std::to_string(magnitude % kScale);
  fraction.insert(0, kDecimals - fraction.size(), '0');
  // Keep exactly one decimal at least; drop the others while they are zero.
  while (fraction.size() > 1 && fraction.back() == '0') fraction.pop_back();
  const uint64_t whole = magnitude / kScale;
  // Below 1 there is no digit before the point, and "-.0" is not a number anyone shows.
  if (negative && whole == 0 && fraction == "0") return ".0";
  return (negative ? "-" : "") + (whole == 0 ? std::string() : std::to_string(whole)) + "." + fraction;
}

double ReadShownNumber(const std::string& shown) {
  size_t at = 0;
  const bool negative = at < shown.size() && shown[at] == '-';
  if (negative) ++at;
  double number = 0;
  for (; at < shown.size() && shown[at] >= '0' && shown[at] <= '9'; ++at) number = number * 10 + (shown[at] - '0');
  if (at < shown.size() && shown[at] == '.') {
    double place = 1;
    for (++at; at < shown.size() && shown[at] >= '0' && shown[at] <= '9'; ++at) {
      place /= 10;
      number += (shown[at] - '0') * place;
    }
  }
  return negative ? -number : number;
}

}  // namespace qlx::installer

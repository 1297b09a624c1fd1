/*
 * Scales twips to pixels for a given DPI, rounding halves away from zero.
 */
#include <cmath>

#include "platform/ui.h"

namespace qlx::platform {

int TwipsToPixels(int twips, int dpi) {
  return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
}

}  // namespace qlx::platform

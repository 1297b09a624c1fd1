#include <gtest/gtest.h>

#include "platform/ui.h"

namespace qlx::platform {
namespace {

// Twips become pixels at the display's DPI, rounded to the nearest pixel either side of zero.
TEST(TwipsToPixels, ConvertsAtTheGivenDpi) {
  struct Case {
    int twips;
    int dpi;
    int pixels;
  } cases[] = {
      {1440, 96, 96}, {7425, 96, 495}, {5430, 96, 362}, {315, 96, 21}, {1095, 120, 91},
      {1095, 144, 110}, {7, 96, 0},    {8, 96, 1},      {-15, 96, -1}, {-8, 96, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
}

}  // namespace
}  // namespace qlx::platform

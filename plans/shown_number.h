#pragma once
// The install folder page shows sizes in megabytes with the pattern "#.0##" and
// compares what it shows, not the raw values, so that equal-looking numbers pass.
#include <string>

namespace qlx::installer {

// "#.0##": no thousands separator, no digit before the point below 1, one to three
// decimals, rounded to nearest (12 -> "12.0", 0.5 -> ".5", 3.14159 -> "3.142").
std::string FormatShownNumber(double value);

// A shown number read back as a decimal with "." as the point; "" and junk read 0.
double ReadShownNumber(const std::string& shown);

}  // namespace qlx::installer

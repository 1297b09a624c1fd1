#pragma once
// The licence agreement shown on the licence page.
#include <string>

namespace qlx::installer {

// The agreement for the product named productAndVersion (English name + version),
// lines joined by CR LF, without a line break after the last line.
std::string LicenceText(const std::string& productAndVersion);

}  // namespace qlx::installer

#pragma once
// The part of QlxIcons' resource script that names every bitmap and its file.
#include <string>
#include <string_view>
#include <vector>

#include "icons/generator/icon_catalog.h"

namespace qlx::icons {

std::string BitmapFileNameOf(std::string_view code);

// One BITMAP statement per icon, in catalogue order, each naming the file
// bitmapFolder + "/" + BitmapFileNameOf(code). The language comes from the including
// script. A folder containing a double quote throws std::invalid_argument.
std::string BitmapStatements(const std::vector<IconEntry>& icons, const std::string& bitmapFolder);

}  // namespace qlx::icons

#pragma once
// Draws a toolbar bitmap: the family pictogram on top, the code's letters below it,
// on the flat toolbar background.
#include "icons/generator/icon_catalog.h"
#include "icons/generator/icon_picture.h"

namespace qlx::icons {

constexpr Rgba kToolbarBackground{236, 233, 216, 255};

// Throws std::invalid_argument for a code with a character the pixel font lacks.
IconPicture DrawToolbarIcon(const IconEntry& entry);

}  // namespace qlx::icons

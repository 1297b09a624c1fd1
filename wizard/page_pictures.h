#pragma once
// The pictures of the wizard pages, drawn in code so the program carries no image files.
#include <memory>

#include "platform/ui.h"

namespace qlx::wizard {

// Small emblem for the right end of the header band, on white.
std::shared_ptr<const platform::Image> HeaderPicture();
// Tall picture for the left side of the welcome and finish pages.
std::shared_ptr<const platform::Image> SidePicture();

}  // namespace qlx::wizard

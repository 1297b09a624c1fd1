#pragma once
// The pictures of the wizard pages, drawn in code so the program carries no image files.
#include "platform/ui.h"

namespace qlx::wizard {

// Small emblem for the right end of the header band, on white.
platform::Image HeaderPicture();
// Tall picture for the left side of the welcome and finish pages.
platform::Image SidePicture();

}  // namespace qlx::wizard

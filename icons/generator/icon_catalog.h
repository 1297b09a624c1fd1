#pragma once
// The toolbar bitmaps QlxIcons.dll carries: every code and the shape AutoCAD expects
// to find under "QLX_" + code.
#include <string>
#include <string_view>
#include <vector>

namespace qlx::icons {

// How a bitmap's alpha channel is used; 24-bit bitmaps have none.
enum class AlphaUse {
  None,    // 24 bits per pixel
  Opaque,  // 32 bits, alpha 255 in every pixel
  Graded,  // 32 bits, transparent background and a soft shadow
};

struct IconShape {
  int width = 16;
  int height = 16;
  int bitsPerPixel = 24;
  AlphaUse alpha = AlphaUse::None;
};

struct IconEntry {
  std::string_view code;  // three characters
  IconShape shape;
};

// All bitmaps, in the order the plug-in's toolbar definitions list them.
const std::vector<IconEntry>& ToolbarIcons();

// The resource name a code is stored under.
std::string ResourceNameOf(std::string_view code);

}  // namespace qlx::icons

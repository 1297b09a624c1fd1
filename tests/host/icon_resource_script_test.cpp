#include "icons/generator/icon_resource_script.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qlx::icons {
namespace {

// One BITMAP statement per icon, in catalogue order, naming the icon's file in the folder.
TEST(IconResourceScript, NamesEachBitmapAndItsFile) {
  const std::vector<IconEntry> icons = {{"DSL", {16, 15, 24}}, {"AOT", {16, 16, 32, AlphaUse::Graded}}};
  EXPECT_EQ(BitmapStatements(icons, "/build dir/art"),
            "QLX_DSL BITMAP \"/build dir/art/QLX_DSL.bmp\"\n"
            "QLX_AOT BITMAP \"/build dir/art/QLX_AOT.bmp\"\n");
}

// A folder the resource script cannot quote is refused.
TEST(IconResourceScript, RefusesAFolderWithAQuote) {
  EXPECT_THROW(BitmapStatements(ToolbarIcons(), "/a\"b"), std::invalid_argument);
}

}  // namespace
}  // namespace qlx::icons

#include "icons/generator/icon_catalog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace qlx::icons {
namespace {

// Every code is three digits or capitals and appears once, 265 in all.
TEST(IconCatalog, HoldsEachOfTheCodesOnce) {
  std::set<std::string_view> seen;
  for (const IconEntry& icon : ToolbarIcons()) {
    ASSERT_EQ(icon.code.size(), 3u) << "code #" << seen.size();
    for (char c : icon.code) EXPECT_TRUE(std::isdigit(c) || std::isupper(c)) << icon.code;
    EXPECT_TRUE(seen.insert(icon.code).second) << icon.code << " twice";
  }
  EXPECT_EQ(seen.size(), 265u);
}

// The shapes occur as often as AutoCAD's toolbars expect them.
TEST(IconCatalog, CountsEachShape) {
  using Shape = std::tuple<int, int, int, AlphaUse>;
  std::map<Shape, int> counts;
  for (const IconEntry& icon : ToolbarIcons()) {
    const IconShape& s = icon.shape;
    ++counts[{s.width, s.height, s.bitsPerPixel, s.alpha}];
  }
  const std::map<Shape, int> expected = {
      {{16, 16, 24, AlphaUse::None}, 207},
      {{16, 16, 32, AlphaUse::Opaque}, 43},
      {{16, 16, 32, AlphaUse::Graded}, 13},
      {{16, 15, 24, AlphaUse::None}, 2},
  };
  EXPECT_EQ(counts, expected);
}

// Exactly DSL and TTI are one row short; a few listed codes carry their own depth and alpha.
TEST(IconCatalog, GivesListedCodesTheirShape) {
  std::map<std::string_view, IconShape> byCode;
  for (const IconEntry& icon : ToolbarIcons()) byCode[icon.code] = icon.shape;
  std::set<std::string_view> short_;
  for (const auto& [code, shape] : byCode)
    if (shape.height == 15) short_.insert(code);
  EXPECT_EQ(short_, (std::set<std::string_view>{"DSL", "TTI"}));

  const std::map<std::string_view, std::pair<int, AlphaUse>> samples = {
      {"2T3", {24, AlphaUse::None}},   {"QLX", {24, AlphaUse::None}},
      {"AAC", {32, AlphaUse::Opaque}}, {"ZDM", {32, AlphaUse::Opaque}},
      {"AOT", {32, AlphaUse::Graded}}, {"SOL", {32, AlphaUse::Graded}},
  };
  for (const auto& [code, depthAndAlpha] : samples) {
    ASSERT_TRUE(byCode.count(code)) << code;
    EXPECT_EQ(byCode[code].bitsPerPixel, depthAndAlpha.first) << code;
    EXPECT_EQ(byCode[code].alpha, depthAndAlpha.second) << code;
  }
}

// Resources are named "QLX_" + code.
TEST(IconCatalog, NamesResourcesAfterTheCode) { EXPECT_EQ(ResourceNameOf("D3O"), "QLX_D3O"); }

}  // namespace
}  // namespace qlx::icons

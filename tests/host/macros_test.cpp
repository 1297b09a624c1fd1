#include <gtest/gtest.h>

#include "config/macros.h"

using namespace qlx;

namespace {

MacroValues AllKnown() {
  MacroValues v;
  v.productEnglishName = "QLX";
  v.programFolder = "D:\\Setup";
  v.systemFolder = "C:\\Windows\\SysWOW64";
  v.sharedFolder = "C:\\QLX\\QLX Shared";
  v.installFolder = "C:\\QLX";
  v.platformSystem = "Win64";
  v.platformName = "AutoCAD2018";
  v.registryKeyText = "R22.0\\ACAD-1001:804";
  return v;
}

}  // namespace

// Each token is replaced at every occurrence by its value; unknown $(...) text stays.
TEST(ExpandMacros, ReplacesEveryTokenEverywhere) {
  const MacroValues v = AllKnown();
  struct Case { const char* text; const char* expected; };
  const Case cases[] = {
      {"$(PrdEnName)\\$(PrdEnName)", "QLX\\QLX"},
      {"$(CurDirPth)\\a|$(SysDirPth)", "D:\\Setup\\a|C:\\Windows\\SysWOW64"},
      {"$(SrdDirPth);$(IstDirPth)\\$(ModAppPlf)", "C:\\QLX\\QLX Shared;C:\\QLX\\AutoCAD2018"},
      {"Software\\Autodesk\\AutoCAD\\$(RegKeyStr)|$(ModPlfSys)", "Software\\Autodesk\\AutoCAD\\R22.0\\ACAD-1001:804|Win64"},
      {"$(Other)\\$(prdenname)\\$(PrdEnName", "$(Other)\\$(prdenname)\\$(PrdEnName"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandMacros(c.text, v), c.expected) << c.text;
}

// A token whose value is empty stays as written, so the text still shows it.
TEST(ExpandMacros, EmptyValueLeavesTokenInPlace) {
  MacroValues v;
  v.programFolder = "D:\\Setup";
  EXPECT_EQ(ExpandMacros("$(PrdEnName).dll", v), "$(PrdEnName).dll");
  EXPECT_EQ(ExpandMacros("$(CurDirPth)\\$(IstDirPth)\\bin", v), "D:\\Setup\\$(IstDirPth)\\bin");
  EXPECT_TRUE(HasUnexpandedMacro(ExpandMacros("$(IstDirPth)\\bin", v)));
  EXPECT_FALSE(HasUnexpandedMacro(ExpandMacros("$(CurDirPth)\\$(Other)", v)));
}

// A value's later tokens are replaced in turn; its earlier ones and its own token stay.
TEST(ExpandMacros, OrderDecidesWhatInsertedTextBecomes) {
  MacroValues v = AllKnown();
  v.productEnglishName = "$(CurDirPth)-$(PrdEnName)";
  EXPECT_EQ(ExpandMacros("$(PrdEnName)", v), "D:\\Setup-$(PrdEnName)");
  v = AllKnown();
  v.registryKeyText = "$(ModAppPlf)";
  EXPECT_EQ(ExpandMacros("$(RegKeyStr)", v), "$(ModAppPlf)");
}

// A result never grows beyond the cap: the expansion stops there, never inside a
// character, and what it keeps is the start of the full expansion.
TEST(ExpandMacros, ResultStopsAtTheCap) {
  MacroValues v;
  v.productEnglishName = std::string(1000, 'p') + "$(IstDirPth)";
  v.installFolder = "汉" + std::string(1000, 'i');
  std::string text;
  for (int i = 0; i < 64; ++i) text += "$(PrdEnName)";
  const std::string expanded = ExpandMacros(text, v);
  const std::string unit = std::string(1000, 'p') + "汉" + std::string(1000, 'i');
  ASSERT_LE(expanded.size(), kExpandedLengthLimit);
  EXPECT_GT(expanded.size(), kExpandedLengthLimit - 3);
  std::string full;
  while (full.size() < expanded.size()) full += unit;
  EXPECT_EQ(expanded, full.substr(0, expanded.size()));
  EXPECT_EQ(ExpandMacros(std::string(40000, 'x'), v).size(), kExpandedLengthLimit);
}

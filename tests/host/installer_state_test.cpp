#include <gtest/gtest.h>

#include "installer/installer_state.h"

using namespace qlx;
using namespace qlx::installer;

namespace {

ProductInfo SampleProduct(const std::string& englishName) {
  ProductInfo product;
  product.seriesName = "青龙系列";
  product.productChineseName = "青龙建筑";
  product.productEnglishName = englishName;
  product.productVersion = "4.0";
  return product;
}

}  // namespace

// Titles and the welcome line keep one space on each side of name + version, even
// when the English name is empty.
TEST(InstallerTexts, TitleAndWelcomeLine) {
  const ProductInfo product = SampleProduct("QLX");
  EXPECT_EQ(WindowTitle(TitleStem(product)), "青龙建筑QLX4.0安装程序");
  EXPECT_EQ(WelcomeLine(product), "欢迎使用 QLX4.0 安装程序。");
  EXPECT_EQ(WelcomeLine(SampleProduct("")), "欢迎使用 4.0 安装程序。");
}

// The folder suffix and the shared folder are built from the series and the product.
TEST(InstallerTexts, FolderSuffixAndSharedFolder) {
  const ProductInfo product = SampleProduct("QLX");
  EXPECT_EQ(ProductFolderSuffix(product), "\\青龙系列\\QLX4.0");
  EXPECT_EQ(SharedFolderOf("D:\\Apps", product), "D:\\Apps\\QLX Shared");
}

// The macro values come from the state's folders and product; no platform value is
// program-wide.
TEST(InstallerState, MacrosFollowFields) {
  InstallerState state;
  state.product = SampleProduct("QLX");
  state.programFolder = "E:\\Setup";
  state.installFolder = "C:\\P";
  const MacroValues values = state.Macros();
  EXPECT_EQ(values.productEnglishName, "QLX");
  EXPECT_EQ(values.programFolder, "E:\\Setup");
  EXPECT_EQ(values.installFolder, "C:\\P");
  EXPECT_EQ(values.platformName, "");
  EXPECT_EQ(values.systemFolder, "");
}

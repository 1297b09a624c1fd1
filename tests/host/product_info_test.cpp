/*
 * Writes one configuration section, reads it back into a ProductInfo and checks the fields and the
 * title built from them.
 */
#include <gtest/gtest.h>

#include "config/product_info.h"
#include "config_fixture.h"

using namespace qlx;
using qlx::testing::ConfigFixture;

using ProductInfoTest = ConfigFixture;

// Every field comes from its own key of "基本信息"; a missing key reads as "".
TEST_F(ProductInfoTest, ReadsEachKeyIntoItsField) {
  // All nine values differ, so a field filled from another field's key fails its check.
  WriteConfig(
      "[基本信息]\r\n公司中文名称=青龙软件\r\n公司英文名称=Qinglong\r\n公司官方网址=http://www.example.com\r\n"
      "系列中文名称=青龙系列\r\n系列英文名称=QL Series\r\n产品中文名称=青龙建筑\r\n产品英文名称=QLX\r\n"
      "产品英文简称=Q\r\n产品菜单组名=QLXMENU\r\n");
  const ProductInfo info = ReadProductInfo(ini);
  EXPECT_EQ(info.companyChineseName, "青龙软件");
  EXPECT_EQ(info.companyEnglishName, "Qinglong");
  EXPECT_EQ(info.companyWebAddress, "http://www.example.com");
  EXPECT_EQ(info.seriesName, "青龙系列");
  EXPECT_EQ(info.seriesEnglishName, "QL Series");
  EXPECT_EQ(info.productChineseName, "青龙建筑");
  EXPECT_EQ(info.productEnglishName, "QLX");
  EXPECT_EQ(info.productShortName, "Q");
  // No version key is written above, making this the missing-key case.
  EXPECT_EQ(info.productVersion, "");
  EXPECT_EQ(info.menuGroupName, "QLXMENU");
  // Chinese then English product name, with no separator.
  EXPECT_EQ(TitleStem(info), "青龙建筑QLX");
}

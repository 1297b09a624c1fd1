#include "config/platform_entry.h"

#include <gtest/gtest.h>

#include "config_fixture.h"

using namespace qlx;
using platform::RegView;
using qlx::testing::ConfigFixture;

namespace {

class PlatformSectionTest : public ConfigFixture {};

}  // namespace

// Each key sees the platform values of the keys before it: "产品路径" has the name and
// system but not $(RegKeyStr), "REG_CAD位置" and the REG_ lists all three; the stage's
// own values fill the rest, whatever platform values it brought.
TEST_F(PlatformSectionTest, KeysExpandWithTheValuesReadBeforeThem) {
  WriteConfig(
      "[3]\n适用平台=AutoCAD200i\n平台系统=Win64\n平台语言=简体中文版\n"
      "产品路径=$(CurDirPth)\\$(ModAppPlf)\\$(RegKeyStr)|$(IstDirPth)\\$(ModPlfSys)\n注册项值=R15.0\n"
      "REG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\\$(RegKeyStr)|AcadLocation|$(ModPlfSys)\n");
  MacroValues stage;
  stage.programFolder = "C:\\Setup";
  stage.installFolder = "D:\\QLX";
  stage.platformName = "left over";
  stage.registryKeyText = "left over";
  const PlatformSection section = ReadPlatformSection(ini, 3, stage);
  EXPECT_EQ(section.entry.number, 3);
  ASSERT_TRUE(section.productFolders);
  EXPECT_EQ(section.productFolders->source, "C:\\Setup\\AutoCAD200i\\$(RegKeyStr)");
  EXPECT_EQ(section.productFolders->destination, "D:\\QLX\\Win64");
  EXPECT_EQ(section.productFolder, "C:\\Setup\\AutoCAD200i\\$(RegKeyStr)|D:\\QLX\\Win64");
  ASSERT_TRUE(section.cadLocation);
  EXPECT_EQ(section.cadLocation->keyPath, "SOFTWARE\\R15.0");
  EXPECT_EQ(section.cadLocation->view, RegView::Explicit64);
  EXPECT_EQ(section.macros.registryKeyText, "R15.0");
  EXPECT_EQ(section.macros.installFolder, "D:\\QLX");
  EXPECT_TRUE(section.Is2000i());
}

// A missing section reads as empty keys, with no product folders and no AutoCAD location.
TEST_F(PlatformSectionTest, MissingSectionIsEmpty) {
  WriteConfig("[0]\n适用平台=AutoCAD2010\n");
  const PlatformSection section = ReadPlatformSection(ini, 7, MacroValues{});
  EXPECT_EQ(section.entry.platformName, "");
  EXPECT_FALSE(section.productFolders);
  EXPECT_FALSE(section.cadLocation);
  EXPECT_EQ(section.macros.platformName, "");
}

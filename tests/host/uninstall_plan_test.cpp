/*
 * Checks the steps PlanUninstallation returns for a configuration and a list of versions; no step
 * is carried out here. A test joins product text and version sections into a configuration, writes
 * it with WriteConfig, and passes the ini with a matching request to the planner. The returned
 * plan is filtered by action type and compared with the expected paths, registry entries or
 * counts. The ini is shared state: Request reads the product from it, so it has to be written
 * first. The last test calls SeriesFolderOf directly.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config_fixture.h"
#include "plans/uninstall_plan.h"

using namespace qlx;
using namespace qlx::engine;
using qlx::testing::ConfigFixture;
using qlx::uninstaller::ListedVersion;
using qlx::uninstaller::PlanUninstallation;
using qlx::uninstaller::SeriesFolderOf;
using qlx::uninstaller::UninstallRequest;
using platform::RegRoot;

namespace {

// The last two pieces matter: the series name, then the product's English name joined to its
// version. SeriesFolderOf cuts the final piece to reach D:\Apps\青龙系列.
const std::string kInstallFolder = "D:\\Apps\\青龙系列\\QLX4.0";
// $(RegKeyStr) stands for the section's 注册项值 text, so the default release gives
// Software\Autodesk\AutoCAD\R24.0\ACAD-4101:804\Profiles.
const std::string kProfiles = "Software\\Autodesk\\AutoCAD\\$(RegKeyStr)\\Profiles";

// The expected names are built from these values: QLX and 4.0 give QLX4.0 for the Run value, while
// 青龙系列 and QLX give the key SOFTWARE\青龙系列\QLX.
const std::string kProduct =
    "[基本信息]\r\n系列中文名称=青龙系列\r\n产品中文名称=青龙建筑\r\n产品英文名称=QLX\r\n产品版本编号=4.0\r\n";

// The parts of a section that differ between cases. An empty productPath or release leaves its
// whole line out instead of writing an empty value.
struct Keys {
  std::string productPath = "$(IstDirPth)\\$(ModAppPlf)";
  std::string release = "R24.0\\ACAD-4101:804";
  // Appended as it stands, so its text must bring its own line endings.
  std::string more;
};

// Platform system, name and language together form the marker the plan deletes, here
// [Win64]AutoCAD2021中文版. Changing the fixed Win64 or 中文版 text therefore changes the expected
// registry names.
std::string Section(int number, const std::string& name, const Keys& keys = {}) {
  std::string text = "[" + std::to_string(number) + "]\r\n适用平台=" + name + "\r\n平台系统=Win64\r\n平台语言=中文版\r\n";
  if (!keys.productPath.empty()) text += "产品路径=" + keys.productPath + "\r\n";
  if (!keys.release.empty()) text += "注册项值=" + keys.release + "\r\n";
  // These four entries give two folder lists, one start-up key and one menu group, which is why a
  // removed version normally counts as 4 profile steps. A start-up entry has three fields, the
  // others five.
  return text + "REG_支持路径-0=HKEY_USERS|" + kProfiles + "|ACAD|$(IstDirPth)\\$(ModAppPlf)|$(ModPlfSys)\r\n" +
         "REG_信任路径-0=HKEY_USERS|" + kProfiles + "|TRUSTEDPATHS|$(IstDirPth)\\$(ModAppPlf)|$(ModPlfSys)\r\n" +
         "REG_启动路径-0=HKEY_LOCAL_MACHINE|SOFTWARE\\Autodesk\\AutoCAD\\$(RegKeyStr)\\Applications\\QLX|$(ModPlfSys)\r\n" +
         "REG_菜单组-0=HKEY_USERS|" + kProfiles + "|ACAD|QLX|$(ModPlfSys)\r\n" + keys.more;
}

class UninstallPlanTest : public ConfigFixture {
 protected:
  // Call it after WriteConfig, because the product is read from the ini at this point. The numbers
  // in a ListedVersion are the section number, whether the version is installed and whether it is
  // ticked.
  UninstallRequest Request(std::vector<ListedVersion> versions) {
    UninstallRequest request;
    request.product = ReadProductInfo(ini);
    request.macros.productEnglishName = "QLX";
    request.macros.systemFolder = "C:\\windows\\SysWOW64";
    request.macros.installFolder = kInstallFolder;
    // Lies inside the install folder, so removing the install folder would take it along; the
    // cases with $(SrdDirPth) depend on this.
    request.macros.sharedFolder = kInstallFolder + "\\QLX Shared";
    request.commonProgramsFolder = "C:\\ProgramData\\Programs";
    request.versions = std::move(versions);
    return request;
  }

  // Keeps plan order within one action type, but says nothing about the order between different
  // types.
  template <class A>
  static std::vector<A> All(const Plan& plan) {
    std::vector<A> found;
    for (const Step& step : plan) {
      if (const A* action = std::get_if<A>(&step.action)) found.push_back(*action);
    }
    return found;
  }

  static std::vector<std::string> Removed(const Plan& plan) {
    std::vector<std::string> paths;
    for (const RemovePath& r : All<RemovePath>(plan)) paths.push_back(r.path);
    return paths;
  }
};

// One version with the shared removal, whole except for the profile entries.
TEST_F(UninstallPlanTest, AllTickedRemovesVersionsThenSharedParts) {
  // The second version is not installed, so ticking the first leaves no version behind and the
  // shared parts go too.
  WriteConfig(kProduct + Section(0, "AutoCAD2021") + Section(1, "AutoCAD2022"));
  const Plan plan = PlanUninstallation(ini, Request({{0, true, true}, {1, false, false}}));
  EXPECT_EQ(Removed(plan), (std::vector<std::string>{kInstallFolder + "\\AutoCAD2021", kInstallFolder,
                                                     "C:\\ProgramData\\Programs\\青龙系列\\QLX"}));
  // The Run value is expected in the 64-bit registry view and the version's marker in the 32-bit
  // one; a mix-up of views would address a different key.
  EXPECT_EQ(All<engine::DeleteValue>(plan),
            (std::vector<engine::DeleteValue>{
                {RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", "QLX4.0",
                 platform::RegView::Explicit64},
                {RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX", "[Win64]AutoCAD2021中文版", platform::RegView::Explicit32}}));
  EXPECT_EQ(All<engine::RemoveFile>(plan),
            (std::vector<engine::RemoveFile>{{"C:\\windows\\SysWOW64\\QLX4.0ProfileSync.exe"}}));
  // Subkeys come before their parents: the version's key, then ProfileSync, then the product key.
  EXPECT_EQ(All<engine::DeleteKey>(plan),
            (std::vector<engine::DeleteKey>{
                {RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX\\ProfileSync\\[Win64]AutoCAD2021中文版",
                 platform::RegView::Explicit32},
                {RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX\\ProfileSync", platform::RegView::Explicit32},
                {RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX", platform::RegView::Explicit32}}));
  EXPECT_EQ(All<RemoveSeriesLeftovers>(plan),
            (std::vector<RemoveSeriesLeftovers>{
                {"SOFTWARE\\青龙系列", "C:\\ProgramData\\Programs\\青龙系列", "D:\\Apps\\青龙系列"}}));
  const std::string profiles = "Software\\Autodesk\\AutoCAD\\R24.0\\ACAD-4101:804\\Profiles";
  EXPECT_EQ(All<RemoveMenuGroup>(plan),
            (std::vector<RemoveMenuGroup>{{RegRoot::Users, profiles, "ACAD", "QLX", platform::RegView::Explicit64}}));
  EXPECT_EQ(All<RemoveStartupKey>(plan),
            (std::vector<RemoveStartupKey>{{RegRoot::LocalMachine,
                                            "SOFTWARE\\Autodesk\\AutoCAD\\R24.0\\ACAD-4101:804\\Applications\\QLX",
                                            platform::RegView::Explicit64}}));
  // Steps without a progress value are skipped. The expected values fall from 100 back to 50, so
  // progress is not one steadily rising count over the plan.
  std::vector<int> progress;
  for (const Step& step : plan) {
    if (step.progress) progress.push_back(*step.progress);
  }
  EXPECT_EQ(progress, (std::vector<int>{0, 10, 20, 30, 50, 70, 90, 90, 100, 50, 80, 100}));
}

struct Case {
  const char* name;
  std::string config;
  std::vector<ListedVersion> versions;
  // The complete RemovePath list in plan order, so an extra or reordered path fails the case.
  std::vector<std::string> removed;
  // Counts deletions under the product key alone; the Run value does not count.
  size_t markers;
  size_t profileSteps;  // folder lists, start-up keys and menu groups
};

TEST_F(UninstallPlanTest, WhatEachVersionRemoves) {
  Keys noPath;
  noPath.productPath = "";
  Keys noRelease;
  noRelease.release = "";
  Keys sharedFolder;
  sharedFolder.productPath = "$(IstDirPth)\\Common";
  const auto at = [](const std::string& productPath) {
    Keys keys;
    keys.productPath = productPath;
    return keys;
  };
  // Support path 1 has a lower-case hive name, which ends that list, so the valid path 2 is never
  // reached. Start-up entry 1 is skipped for its fourth field, yet entry 2 still counts. The total
  // is 4 + 1 = 5.
  Keys badHive;
  badHive.more = "REG_支持路径-1=hkey_users|" + kProfiles + "|ACAD|C:\\x|Win64\r\n"
                 "REG_支持路径-2=HKEY_USERS|" + kProfiles + "|ACAD|C:\\y|Win64\r\n"
                 "REG_启动路径-1=HKEY_LOCAL_MACHINE|SOFTWARE\\A|C:\\m.arx|Win64\r\n"
                 "REG_启动路径-2=HKEY_LOCAL_MACHINE|SOFTWARE\\B|Win64\r\n";
  const std::string v2022 = kInstallFolder + "\\AutoCAD2022";
  // A kept folder does not keep its version's registry entries: those cases still expect a marker
  // and 4 profile steps per removed version. In the boundary case the staying folder ab\x lies
  // inside AB when case is ignored, so AB stays, while A merely shares its first letter and is
  // removed. Three ticked versions give 3 markers and 12 steps. In the last case section 1 has no
  // platform name, so section 2 yields nothing although it is ticked.
  const std::vector<Case> cases = {
      {"one of two installed versions keeps the shared parts",
       kProduct + Section(0, "AutoCAD2021") + Section(1, "AutoCAD2022"), {{0, true, false}, {1, true, true}},
       {v2022}, 1, 4},
      {"no product folder: nothing for the version",
       kProduct + Section(0, "AutoCAD2021", noPath) + Section(1, "AutoCAD2022"), {{0, true, true}, {1, true, false}},
       {}, 0, 0},
      {"no registry key text: only the folder", kProduct + Section(0, "AutoCAD2021", noRelease),
       {{0, true, true}}, {kInstallFolder + "\\AutoCAD2021", kInstallFolder, "C:\\ProgramData\\Programs\\青龙系列\\QLX"},
       0, 0},
      {"a folder another installed version still loads stays",
       kProduct + Section(0, "AutoCAD2021", sharedFolder) + Section(1, "AutoCAD2022", sharedFolder),
       {{0, true, true}, {1, true, false}}, {}, 1, 4},
      {"a folder that is the install folder and holds a staying version's folder stays",
       kProduct + Section(0, "AutoCAD2010", at("$(IstDirPth)")) + Section(1, "AutoCAD2018"),
       {{0, true, true}, {1, true, false}}, {}, 1, 4},
      {"a folder inside a staying version's folder stays",
       kProduct + Section(0, "AutoCAD2010", at("$(IstDirPth)")) + Section(1, "AutoCAD2018"),
       {{0, true, false}, {1, true, true}}, {}, 1, 4},
      {"a folder that holds the install folder stays",
       kProduct + Section(0, "AutoCAD2010", at("D:\\Apps\\")) + Section(1, "AutoCAD2018"),
       {{0, true, true}, {1, true, false}}, {}, 1, 4},
      {"the shared folder, and a folder inside it, stay",
       kProduct + Section(0, "AutoCAD2010", at("$(SrdDirPth)")) + Section(1, "AutoCAD2014", at("$(SrdDirPth)\\x")) +
           Section(2, "AutoCAD2018"),
       {{0, true, true}, {1, true, true}, {2, true, false}}, {}, 2, 8},
      {"containment ignores case but needs a backslash boundary",
       kProduct + Section(0, "AutoCAD2010", at("$(IstDirPth)\\A")) + Section(1, "AutoCAD2014", at("$(IstDirPth)\\AB")) +
           Section(2, "AutoCAD2018", at("$(IstDirPth)\\ab\\x")) + Section(3, "AutoCAD2021", at("$(IstDirPth)\\c")),
       {{0, true, true}, {1, true, true}, {2, true, false}, {3, true, true}},
       {kInstallFolder + "\\A", kInstallFolder + "\\c"}, 3, 12},
      {"a bad hive ends its list; a start-up entry of four fields is skipped",
       kProduct + Section(0, "AutoCAD2021", badHive) + Section(1, "AutoCAD2022"), {{0, true, true}, {1, true, false}},
       {kInstallFolder + "\\AutoCAD2021"}, 1, 5},
      {"an empty platform name ends the versions",
       kProduct + Section(0, "AutoCAD2021") + "[1]\r\n平台系统=Win64\r\n" + Section(2, "AutoCAD2022"),
       {{0, true, true}, {1, true, true}, {2, true, true}, {3, false, false}},
       {kInstallFolder + "\\AutoCAD2021", kInstallFolder, "C:\\ProgramData\\Programs\\青龙系列\\QLX"}, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must precede Request, which would otherwise read the previous case's product.
    WriteConfig(c.config);
    const Plan plan = PlanUninstallation(ini, Request(c.versions));
    EXPECT_EQ(Removed(plan), c.removed);
    const auto markers = All<engine::DeleteValue>(plan);
    // Filters by path because a full removal also deletes the Run value with the same action type.
    EXPECT_EQ(std::count_if(markers.begin(), markers.end(),
                            [](const engine::DeleteValue& d) { return d.path == "SOFTWARE\\青龙系列\\QLX"; }),
              static_cast<std::ptrdiff_t>(c.markers));
    EXPECT_EQ(All<RemoveProfileFolder>(plan).size() + All<RemoveStartupKey>(plan).size() +
                  All<RemoveMenuGroup>(plan).size(),
              c.profileSteps);
  }
}

// Only the trailing product piece is cut, so a base folder named like the product
// never turns into a folder above the user's choice.
TEST_F(UninstallPlanTest, SeriesFolderIsTheInstallFolderWithoutItsTrailingProductPiece) {
  WriteConfig(kProduct);
  const ProductInfo product = ReadProductInfo(ini);
  // The second row holds QLX4.0 twice: cutting at the first would leave D:, but only the last
  // piece may go. The third row, lower-case and without a series folder, must give an empty
  // result, not D:\Apps.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"D:\\Apps\\青龙系列\\QLX4.0", "D:\\Apps\\青龙系列"},
      {"D:\\QLX4.0\\青龙系列\\QLX4.0", "D:\\QLX4.0\\青龙系列"},
      {"D:\\Apps\\qlx4.0", ""},
      {"", ""},
      {"\\QLX4.0", ""},
  };
  for (const auto& [installFolder, series] : cases) EXPECT_EQ(SeriesFolderOf(installFolder, product), series) << installFolder;
}

}  // namespace

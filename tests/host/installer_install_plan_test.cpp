#include <gtest/gtest.h>

#include <algorithm>

#include "config_fixture.h"
#include "plans/install_plan.h"

using namespace qlx;
using namespace qlx::engine;
using qlx::installer::InstallRequest;
using qlx::installer::PlanInstallation;
using qlx::testing::ConfigFixture;
using platform::RegRoot;

namespace {

// $(RegKeyStr) takes the section's 注册项值: with R24.0\ACAD-4101:804 this becomes
// Software\Autodesk\AutoCAD\R24.0\ACAD-4101:804\Profiles.
const std::string kProfiles = "Software\\Autodesk\\AutoCAD\\$(RegKeyStr)\\Profiles";
// Four fields separated by "|": hive, key, value name and platform system. With the fourth field
// missing, or with HKEY_USERS as the hive, the version gets its folder copy but no profile,
// start-up or marker steps; EdgeCases covers both.
const std::string kCadEntry = "HKEY_LOCAL_MACHINE|SOFTWARE\\Autodesk\\AutoCAD\\$(RegKeyStr)|AcadLocation|$(ModPlfSys)";

// Each list has one entry, so a plan with the common steps copies one item, registers one control
// and one file type and creates one shortcut. The shortcut entry ends in "|", which gives
// CreateShortcut an empty last field.
const std::string kCommon =
    "[基本信息]\r\n系列中文名称=青龙系列\r\n产品中文名称=青龙建筑\r\n产品英文名称=QLX\r\n产品版本编号=4.0\r\n"
    "公司中文名称=青龙软件\r\n公司官方网址=http://example.com\r\n"
    "[公共文件]\r\n文件-0=$(CurDirPth)\\Shared|$(SrdDirPth)\r\n"
    "[注册控件]\r\n控件-0=$(CurDirPth)\\b.ocx|$(SysDirPth)\\b.ocx\r\n"
    "[注册类型]\r\n类型-0=.qlx|QLX.Drawing|图纸|$(SrdDirPth)\\q.ico|打开\r\n"
    "[快捷方式]\r\n快捷-0=说明|$(SrdDirPth)\\readme.txt|\r\n";

// The name goes into 适用平台 and returns through $(ModAppPlf) in the source and target folders. The
// extra lines come last without a header, so they belong to this section; each must bring its own
// line ending.
std::string Section(int number, const std::string& name, const std::string& cadEntry = kCadEntry,
                    const std::string& more = "") {
  return "[" + std::to_string(number) + "]\r\n适用平台=" + name +
         "\r\n平台系统=Win64\r\n平台语言=中文版\r\n"
         "产品路径=$(CurDirPth)\\$(ModAppPlf)|$(IstDirPth)\\$(ModAppPlf)\r\n注册项值=R24.0\\ACAD-4101:804\r\n"
         "REG_CAD位置=" + cadEntry + "\r\n"
         "REG_支持路径-0=HKEY_USERS|" + kProfiles + "|ACAD|$(IstDirPth)\\$(ModAppPlf)|$(ModPlfSys)\r\n"
         "REG_信任路径-0=HKEY_USERS|" + kProfiles + "|TRUSTEDPATHS|$(IstDirPth)\\$(ModAppPlf)|$(ModPlfSys)\r\n"
         "REG_启动路径-0=HKEY_LOCAL_MACHINE|SOFTWARE\\Autodesk\\AutoCAD\\$(RegKeyStr)\\Applications\\QLX|"
         "$(IstDirPth)\\$(ModAppPlf)\\qlx.arx|$(ModPlfSys)\r\n" + more;
}

class InstallPlanTest : public ConfigFixture {
 protected:
  InstallRequest Request(std::vector<int> ticked) {
    InstallRequest request;
    request.product = ReadProductInfo(ini);
    request.macros.productEnglishName = "QLX";
    request.macros.programFolder = "C:\\Setup";
    request.macros.systemFolder = "C:\\windows\\SysWOW64";
    request.macros.installFolder = "C:\\Program Files\\青龙系列\\QLX4.0";
    request.macros.sharedFolder = "C:\\Program Files\\青龙系列\\QLX4.0\\QLX Shared";
    request.windowsSystemFolder = "C:\\windows\\system32";
    request.commonProgramsFolder = "C:\\ProgramData\\Start Menu\\Programs";
    request.installerPath = "\\\\server\\deploy\\QLX4.0\\QlxInstaller.exe";
    request.tickedSections = std::move(ticked);
    request.userName = "Nancy";
    request.company = "ABC";
    request.requiredBytes = 10 * 1024 * 1024;
    return request;
  }

  // Collects the actions of one type in plan order and passes over the rest, display-only steps
  // included. The result says nothing about where those steps stand among the others;
  // VersionStepsWhole checks that.
  template <class A>
  static std::vector<A> All(const Plan& plan) {
    std::vector<A> found;
    for (const Step& step : plan) {
      if (const A* action = std::get_if<A>(&step.action)) found.push_back(*action);
    }
    return found;
  }
};

// One version with the common steps, in order: the progress values the page shows.
TEST_F(InstallPlanTest, ProgressValuesOfOneVersionWithCommonSteps) {
  WriteConfig(kCommon + Section(0, "AutoCAD2021"));
  std::vector<int> progress;
  for (const Step& step : PlanInstallation(ini, Request({0}))) {
    // This tests whether a value is present, not whether it is nonzero, so the 0 that starts the
    // version's part is kept.
    if (step.progress) progress.push_back(*step.progress);
  }
  // The first six values belong to the common steps. Progress then starts again at 0 for the
  // version and climbs to 100.
  EXPECT_EQ(progress, (std::vector<int>{10, 20, 35, 45, 65, 85, 0, 10, 20, 30, 50, 70, 90, 100}));
}

// The per-version work of one version, whole: folder, profiles, start-up, the record
// the logon sync reads, marker.
TEST_F(InstallPlanTest, VersionStepsWhole) {
  WriteConfig(kCommon + Section(0, "AutoCAD2021"));
  InstallRequest request = Request({0});
  request.alreadyInstalled = true;
  const std::string heading = HeadingText("正在为AutoCAD2021安装QLX4.0。");
  const std::string profiles = "Software\\Autodesk\\AutoCAD\\R24.0\\ACAD-4101:804\\Profiles";
  const std::string folder = "C:\\Program Files\\青龙系列\\QLX4.0\\AutoCAD2021";
  const std::string record = "SOFTWARE\\青龙系列\\QLX\\ProfileSync\\[Win64]AutoCAD2021中文版";
  const Plan expected = {
      {std::nullopt, HeadingText("正在安装QLX4.0。"), std::nullopt, std::nullopt, {}, true, std::nullopt, {}},
      {0, std::nullopt, std::nullopt, std::nullopt, {}, true, std::nullopt, {}},
      {10, heading, std::nullopt, std::nullopt, {}, true, 0, {}},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       CopyFolderContents{"C:\\Setup\\AutoCAD2021", folder}, false, std::nullopt, {}},
      {20, std::nullopt, std::nullopt, std::nullopt, {}, true, std::nullopt, {}},
      {30, std::nullopt, std::nullopt, std::nullopt, {}, true, std::nullopt, {}},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       AddProfileFolder{FolderList::SupportPath, RegRoot::Users, profiles, "ACAD", folder, platform::RegView::Explicit64}, false, std::nullopt, {}},
      {50, std::nullopt, std::nullopt, std::nullopt, {}, true, std::nullopt, {}},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       AddProfileFolder{FolderList::TrustedPath, RegRoot::Users, profiles, "TRUSTEDPATHS", folder, platform::RegView::Explicit64}, false, std::nullopt, {}},
      {70, std::nullopt, std::nullopt, std::nullopt, {}, true, std::nullopt, {}},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       AddStartup{RegRoot::LocalMachine, "SOFTWARE\\Autodesk\\AutoCAD\\R24.0\\ACAD-4101:804\\Applications\\QLX",
                  folder + "\\qlx.arx", platform::RegView::Explicit64, false, "QLX"},
       false, std::nullopt, {}},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       engine::DeleteKey{RegRoot::LocalMachine, record, platform::RegView::Explicit32}, false, std::nullopt, {}},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       engine::CreateKey{RegRoot::LocalMachine, record, platform::RegView::Explicit32}, false, std::nullopt, {}},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       WriteString{RegRoot::LocalMachine, record, "Folder", folder, platform::RegView::Explicit32}, false, std::nullopt, {}},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       WriteString{RegRoot::LocalMachine, record, "Support-0", profiles + "|ACAD|" + folder, platform::RegView::Explicit32},
       false, std::nullopt, {}},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       WriteString{RegRoot::LocalMachine, record, "Trusted-0", profiles + "|TRUSTEDPATHS|" + folder,
                   platform::RegView::Explicit32},
       false, std::nullopt, {}},
      {90, std::nullopt, "正在写入注册信息......", std::nullopt, {}, true, std::nullopt, {}},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       WriteString{RegRoot::LocalMachine, "SOFTWARE\\青龙系列\\QLX", "[Win64]AutoCAD2021中文版", "Y", platform::RegView::Explicit32}, false,
       std::nullopt, {-1, 0}},
      {100, std::nullopt, std::nullopt, std::nullopt, {}, true, std::nullopt, {}},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
       WriteString{RegRoot::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QLX", "DisplayVersion", "4.0",
                   platform::RegView::Explicit32},
       false, std::nullopt, {0, -1}},
  };
  const Plan plan = PlanInstallation(ini, request);
  ASSERT_EQ(plan.size(), expected.size());
  for (size_t i = 0; i < plan.size(); ++i) EXPECT_TRUE(plan[i] == expected[i]) << "step " << i;
}

// The common steps with their expanded fields and the records of the installation.
TEST_F(InstallPlanTest, CommonStepsAndRecords) {
  WriteConfig(kCommon + Section(0, "AutoCAD2021"));
  const Plan plan = PlanInstallation(ini, Request({0}));
  EXPECT_EQ(All<CopyCommonItem>(plan),
            (std::vector<CopyCommonItem>{{"C:\\Setup\\Shared", "C:\\Program Files\\青龙系列\\QLX4.0\\QLX Shared"}}));
  EXPECT_EQ(All<RegisterControl>(plan), (std::vector<RegisterControl>{{"C:\\windows\\SysWOW64\\b.ocx"}}));
  EXPECT_EQ(All<RegisterFileType>(plan),
            (std::vector<RegisterFileType>{{"C:\\windows\\system32", ".qlx", "QLX.Drawing", "图纸",
                                            "C:\\Program Files\\青龙系列\\QLX4.0\\QLX Shared\\q.ico", "打开"}}));
  const std::string shortcuts = "C:\\ProgramData\\Start Menu\\Programs\\青龙系列\\QLX";
  EXPECT_EQ(All<CreateFolder>(plan), (std::vector<CreateFolder>{{shortcuts}}));
  EXPECT_EQ(All<CreateShortcut>(plan),
            (std::vector<CreateShortcut>{
                {shortcuts, "说明", "C:\\Program Files\\青龙系列\\QLX4.0\\QLX Shared\\readme.txt", ""}}));
  const std::string entry = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QLX";
  const std::vector<WriteString> strings = All<WriteString>(plan);
  const auto has = [&](const std::string& key, const std::string& name, const std::string& data) {
    return std::count(strings.begin(), strings.end(), WriteString{RegRoot::LocalMachine, key, name, data, platform::RegView::Explicit32});
  };
  EXPECT_EQ(has("SOFTWARE\\青龙系列\\QLX", "InstallPath", "C:\\Program Files\\青龙系列\\QLX4.0"), 1);
  EXPECT_EQ(has("SOFTWARE\\青龙系列\\QLX", "UserName", "Nancy"), 1);
  EXPECT_EQ(has(entry, "DisplayName", "青龙建筑QLX4.0"), 1);
  EXPECT_EQ(has(entry, "UninstallString", "\"C:\\windows\\SysWOW64\\QLX4.0Uninstall.exe\""), 1);
  EXPECT_EQ(has(entry, "QuietUninstallString", "\"C:\\windows\\SysWOW64\\QLX4.0Uninstall.exe\" /VERYSILENT"), 1);
  EXPECT_EQ(has(entry, "DisplayIcon", "C:\\windows\\SysWOW64\\QLX4.0Uninstall.exe"), 1);  // a path, not a command
  EXPECT_EQ(has(entry, "DisplayVersion", "4.0"), 1);
  EXPECT_EQ(has(entry, "Publisher", "青龙软件"), 1);
  EXPECT_EQ(has(entry, "ModifyPath", "\"\\\\server\\deploy\\QLX4.0\\QlxInstaller.exe\" /REPAIR"), 1);
  const std::vector<WriteDword> numbers = All<WriteDword>(plan);
  EXPECT_EQ(numbers, (std::vector<WriteDword>{WriteDword{RegRoot::LocalMachine, entry, "EstimatedSize", 10240,
                                                         platform::RegView::Explicit32}}));
}

// The numbers are exact step counts for one plan. Rows are filled by position, so a new field has
// to be added at the same place in every row.
struct EdgeCase {
  const char* name;
  std::string config;
  std::vector<int> ticked;
  bool alreadyInstalled;
  size_t folderCopies, supportPaths, trustedPaths, startups, markers, commonCopies;
};

// What a configuration or the page's state leaves out of the plan.
TEST_F(InstallPlanTest, EdgeCases) {
  // Continues the support path list after the valid entry 0 from Section. Entry 1 names a hive
  // that is not accepted; entry 2 is valid again, so an expected count of 1 shows that the list
  // stops at entry 1 instead of skipping it.
  const std::string badHive = "REG_支持路径-1=HKEY_CURRENT_USER|" + kProfiles + "|ACAD|C:\\x|Win64\r\n" +
                              "REG_支持路径-2=HKEY_USERS|" + kProfiles + "|ACAD|C:\\y|Win64\r\n";
  // With nothing ticked even the common copy is left out, while an existing installation loses
  // only the common copy. In the third row section 1 has no 适用平台, so section 2 is not reached
  // although it is ticked, and each count stays at 1.
  const std::vector<EdgeCase> cases = {
      {"nothing ticked", kCommon + Section(0, "AutoCAD2021"), {}, false, 0, 0, 0, 0, 0, 0},
      {"already installed", kCommon + Section(0, "AutoCAD2021"), {0}, true, 1, 1, 1, 1, 1, 0},
      {"empty platform name ends the versions",
       kCommon + Section(0, "AutoCAD2021") + "[1]\r\n平台系统=Win64\r\n" + Section(2, "AutoCAD2022"), {0, 1, 2},
       false, 1, 1, 1, 1, 1, 1},
      {"CAD entry of three fields", kCommon + Section(0, "AutoCAD2021", "HKEY_LOCAL_MACHINE|SOFTWARE\\A|AcadLocation"),
       {0}, false, 1, 0, 0, 0, 0, 1},
      {"CAD entry under HKEY_USERS",
       kCommon + Section(0, "AutoCAD2021", "HKEY_USERS|SOFTWARE\\A|AcadLocation|Win64"), {0}, false, 1, 0, 0, 0, 0, 1},
      {"a bad hive ends its own list only", kCommon + Section(0, "AutoCAD2021", kCadEntry, badHive), {0}, false, 1,
       1, 1, 1, 1, 1},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteConfig(c.config);
    InstallRequest request = Request(c.ticked);
    request.alreadyInstalled = c.alreadyInstalled;
    const Plan plan = PlanInstallation(ini, request);
    const std::vector<AddProfileFolder> folders = All<AddProfileFolder>(plan);
    const auto count = [&](FolderList list) {
      return static_cast<size_t>(std::count_if(folders.begin(), folders.end(),
                                               [&](const AddProfileFolder& f) { return f.list == list; }));
    };
    EXPECT_EQ(All<CopyFolderContents>(plan).size(), c.folderCopies);
    EXPECT_EQ(count(FolderList::SupportPath), c.supportPaths);
    EXPECT_EQ(count(FolderList::TrustedPath), c.trustedPaths);
    EXPECT_EQ(All<AddStartup>(plan).size(), c.startups);
    const std::vector<WriteString> strings = All<WriteString>(plan);
    // Only version markers carry the data "Y"; the user name, company and other records in these
    // plans hold different text, so the data alone tells them apart.
    EXPECT_EQ(static_cast<size_t>(std::count_if(strings.begin(), strings.end(),
                                                [](const WriteString& w) { return w.data == "Y"; })),
              c.markers);
    EXPECT_EQ(All<CopyCommonItem>(plan).size(), c.commonCopies);
  }
}

// Only a platform name whose last four characters are "200i" takes the 2000i form.
TEST_F(InstallPlanTest, StartupFormFollowsTheLastFourCharacters) {
  // The comparison respects letter case, so "200I" gives false, and "AutoCAD2000" gives false
  // because it ends in "2000".
  for (const auto& [name, for200i] : std::vector<std::pair<std::string, bool>>{
           {"AutoCAD200i", true}, {"AutoCAD2000i", false}, {"AutoCAD2000", false}, {"200I", false}}) {
    SCOPED_TRACE(name);
    WriteConfig(kCommon + Section(0, name));
    const std::vector<AddStartup> startups = All<AddStartup>(PlanInstallation(ini, Request({0})));
    ASSERT_EQ(startups.size(), 1u);
    EXPECT_EQ(startups[0].for200i, for200i);
  }
}

}  // namespace

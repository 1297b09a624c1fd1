/*
 * Checks how DetectPlatforms turns a configuration's numbered sections into the list of AutoCAD
 * versions that the installer or the uninstaller offers. The fixture first lays out one simulated
 * machine: payload folders, AutoCAD locations in the two registry views and the product's own
 * install markers. A test then builds Section values, changes a key or the machine where needed,
 * and passes them to Detect, which writes them as configuration text and runs detection on it.
 * Describe flattens the result, so one comparison covers section number, selectability, text and
 * order. Registry changes made by a test last through its later Detect calls, while the
 * configuration is written anew in each.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "config/config_lists.h"
#include "config/platform_detection.h"
#include "config/platform_entry.h"
#include "config_fixture.h"

using qlx::testing::PutRegString;
using namespace qlx;
using platform::RegRoot;
using platform::RegView;
using platform::headless::MakeDirectories;
using qlx::testing::ConfigFixture;
using qlx::testing::kSetupFolder;

namespace {

const std::string kProductKey = "SOFTWARE\\青龙系列\\QLX";
// Both macros are filled from the section itself, so its release picks the key and its system
// picks the registry view. With "Win64" and "R22.0\ACAD-1001:804" the lookup goes to that
// release's key in the 64-bit view, and a section that changes only its system looks in the other
// view.
const std::string kCadEntry = "HKEY_LOCAL_MACHINE|SOFTWARE\\Autodesk\\AutoCAD\\$(RegKeyStr)|AcadLocation|$(ModPlfSys)";

// One platform section as a packager writes it; an empty value leaves its key out.
struct Section {
  int number = 0;
  std::string name;
  std::string system;
  std::string release;
  std::string language = "中文版";
  // The first field is the source folder, the second the destination. For AutoCAD2021 the source
  // becomes the setup folder plus "\payload\AutoCAD2021", which SetUp creates. Detect gives no
  // install folder, so $(IstDirPth) in the second field has no value here.
  std::string productPath = "$(CurDirPth)\\payload\\$(ModAppPlf)|$(IstDirPth)\\$(ModAppPlf)";
  std::string cadEntry = kCadEntry;
  // Text appends this as it stands, after the fixed keys, so a missing line end would run into the
  // next section's header.
  std::string moreLines;  // further keys, each ended by "\r\n"
};

std::string Text(const Section& s) {
  std::string text = "[" + std::to_string(s.number) + "]\r\n";
  const auto key = [&text](const char* name, const std::string& value) {
    // Leaving the key out is how a test expresses a missing key: Section fields are set to "" and
    // no "name=" line is written at all.
    if (!value.empty()) text += std::string(name) + "=" + value + "\r\n";
  };
  key("适用平台", s.name);
  key("平台系统", s.system);
  key("平台语言", s.language);
  key("产品路径", s.productPath);
  key("注册项值", s.release);
  key("REG_CAD位置", s.cadEntry);
  return text + s.moreLines;
}

// Sets what differs between versions and keeps the defaults for language, product path and CAD
// location, so a test that needs one of those different changes it on the returned copy.
Section Acad(int number, const char* name, const char* system, const char* release) {
  Section s;
  s.number = number;
  s.name = name;
  s.system = system;
  s.release = release;
  return s;
}

// The AutoCAD versions the simulated machine knows, each with its payload folder.
Section Acad2021(int n) { return Acad(n, "AutoCAD2021", "Win64", "R24.0\\ACAD-4101:804"); }  // 64-bit view, present
Section Acad2010(int n) { return Acad(n, "AutoCAD2010", "Win32", "R18.0\\ACAD-8001:804"); }  // 32-bit view, installed
Section Acad2019(int n) { return Acad(n, "AutoCAD2019", "Win64", "R23.0\\ACAD-2001:804"); }  // folder gone
Section Acad2014(int n) { return Acad(n, "AutoCAD2014", "Win32", "R19.1\\ACAD-D001:804"); }  // not registered
// Its location is registered in the 32-bit view while the section says "Win64", so the lookup in
// the 64-bit view finds nothing and the version counts as not installed.
Section Acad2018(int n) { return Acad(n, "AutoCAD2018", "Win64", "R22.0\\ACAD-1001:804"); }  // 32-bit view only

// "section|selectable|text" per item, so a failure shows the whole list.
std::vector<std::string> Describe(const DetectionResult& result) {
  std::vector<std::string> lines;
  for (const VersionItem& item : result.items) {
    lines.push_back(std::to_string(item.sectionNumber) + "|" + (item.selectable ? "1" : "0") + "|" + item.text);
  }
  return lines;
}

class DetectionTest : public ConfigFixture {
 protected:
  void SetUp() override {
    ConfigFixture::SetUp();
    // All five versions get a payload folder, so the source test passes by default and a result
    // other than selectable comes from the registry, the AutoCAD folder or a marker.
    for (const char* name : {"AutoCAD2021", "AutoCAD2010", "AutoCAD2019", "AutoCAD2014", "AutoCAD2018"}) {
      MakeDirectories(kSetupFolder + "\\payload\\" + name);
    }
    RegisterCad("R24.0\\ACAD-4101:804", "C:\\CAD\\2021", RegView::Explicit64, true);
    // The trailing backslash is deliberate input: the location must still count as an existing
    // folder, or the version would be reported as moved instead of installed.
    RegisterCad("R18.0\\ACAD-8001:804", "C:\\CAD\\2010\\", RegView::Explicit32, true);
    RegisterCad("R23.0\\ACAD-2001:804", "C:\\CAD\\2019", RegView::Explicit64, false);
    RegisterCad("R22.0\\ACAD-1001:804", "C:\\CAD\\2018", RegView::Explicit32, true);
    // A marker's name is the system in brackets, then platform name and language, without the "For
    // " of the item text. This one makes AutoCAD2010 count as installed; the lower-case "y" on the
    // next line must not do so for AutoCAD2021.
    SetMarker("[Win32]AutoCAD2010中文版", "Y");
    SetMarker("[Win64]AutoCAD2021中文版", "y");
  }

  static void RegisterCad(const std::string& release, const std::string& folder, RegView view, bool folderExists) {
    // The location is written even when the folder is not created, which is how a moved AutoCAD is
    // simulated: registered, but with nothing at its path.
    PutRegString(RegRoot::LocalMachine, "SOFTWARE\\Autodesk\\AutoCAD\\" + release, "AcadLocation", folder, view);
    if (folderExists) MakeDirectories(folder);
  }
  static void SetMarker(const std::string& name, const std::string& data) {
    // Markers go to the 32-bit view even for a "[Win64]" version, unlike AutoCAD's own location,
    // whose view follows the section's system.
    PutRegString(RegRoot::LocalMachine, kProductKey, name, data, RegView::Explicit32);
  }

  DetectionResult Detect(const std::vector<Section>& sections, DetectionVariant variant = kInstallerDetection) {
    std::string text = "[基本信息]\r\n产品英文名称=QLX\r\n";
    for (const Section& s : sections) text += Text(s);
    WriteConfig(text);
    DetectionInputs inputs;
    // Only the product name and the setup folder are supplied. Platform name, system and release
    // have to come from each section as it is read.
    inputs.programValues.productEnglishName = "QLX";
    inputs.programValues.programFolder = kSetupFolder;
    inputs.productKeyPath = kProductKey;
    inputs.variant = variant;
    return DetectPlatforms(ini, inputs);
  }
};

using Lines = std::vector<std::string>;

}  // namespace

// Each state gets its suffix, only an installable version is selectable, "y" is no marker.
TEST_F(DetectionTest, InstallerListsEveryStateOfTheMachine) {
  const DetectionResult result = Detect({Acad2021(0), Acad2010(1), Acad2019(2), Acad2014(3), Acad2018(4)});
  EXPECT_EQ(Describe(result), Lines({"0|1|[Win64]For AutoCAD2021中文版",
                                     "1|0|[Win32]For AutoCAD2010中文版(已安装本产品)",
                                     "2|0|[Win64]For AutoCAD2019中文版(CAD被非法移动)",
                                     "3|0|[Win32]For AutoCAD2014中文版(未装安此版CAD)",
                                     "4|0|[Win64]For AutoCAD2018中文版(未装安此版CAD)"}));
  EXPECT_TRUE(result.alreadyInstalled);
}

// The uninstaller's variant: no source or folder test, only installed versions selectable.
TEST_F(DetectionTest, UninstallerVariantOfTheSameLoop) {
  Section noSource = Acad2021(0);
  // The installer gives no item for a section without this key, as SectionKeysDecideTheItem shows;
  // the uninstaller must still list it.
  noSource.productPath = "";
  const DetectionResult result =
      Detect({noSource, Acad2010(1), Acad2019(2), Acad2014(3), Acad2018(4)}, kUninstallerDetection);
  EXPECT_EQ(Describe(result), Lines({"0|0|[Win64]For AutoCAD2021中文版(未安装本产品)",
                                     "1|1|[Win32]For AutoCAD2010中文版",
                                     "2|0|[Win64]For AutoCAD2019中文版(未安装本产品)",
                                     "3|0|[Win32]For AutoCAD2014中文版(未装安此版CAD)",
                                     "4|0|[Win64]For AutoCAD2018中文版(未装安此版CAD)"}));
  EXPECT_TRUE(result.alreadyInstalled);
}

// A version the product was installed for stays removable after AutoCAD has gone (not
// registered, registered elsewhere, a malformed location); the installer keeps telling
// AutoCAD's absence, yet counts the product as installed as the uninstaller does.
TEST_F(DetectionTest, BothProgramsCountMarkedVersionWithoutAutoCad) {
  SetMarker("[Win32]AutoCAD2014中文版", "Y");
  SetMarker("[Win64]AutoCAD2018中文版", "Y");
  Section malformed = Acad2019(2);
  // The lower-case hive name is not accepted, so this entry yields no location at all. The marker
  // set next must still make the version removable.
  malformed.cadEntry = "hkey_local_machine|x|y|z";
  SetMarker("[Win64]AutoCAD2019中文版", "Y");
  const std::vector<Section> sections{Acad2014(0), Acad2018(1), malformed};
  EXPECT_EQ(Describe(Detect(sections, kUninstallerDetection)),
            Lines({"0|1|[Win32]For AutoCAD2014中文版", "1|1|[Win64]For AutoCAD2018中文版",
                   "2|1|[Win64]For AutoCAD2019中文版"}));
  const DetectionResult installer = Detect(sections);
  EXPECT_EQ(Describe(installer), Lines({"0|0|[Win32]For AutoCAD2014中文版(未装安此版CAD)",
                                        "1|0|[Win64]For AutoCAD2018中文版(未装安此版CAD)",
                                        "2|0|[Win64]For AutoCAD2019中文版(未装安此版CAD)"}));
  EXPECT_TRUE(installer.alreadyInstalled);
  EXPECT_TRUE(Detect({Acad2014(0)}, kUninstallerDetection).alreadyInstalled);

  // Overwrites the "Y" set above. With any other data the version no longer counts, so the flag
  // turns false for the same section.
  SetMarker("[Win32]AutoCAD2014中文版", "N");
  EXPECT_FALSE(Detect({Acad2014(0)}).alreadyInstalled);
}

// How one section's keys decide between no item, a suffix and a selectable item.
TEST_F(DetectionTest, SectionKeysDecideTheItem) {
  // Creates a folder whose name is literally the unexpanded token. The case with $(IstDirPth) in
  // its source must still report a lost source, which a bare folder test would miss.
  MakeDirectories(kSetupFolder + "\\$(IstDirPth)");
  struct Case {
    const char* what;
    void (*change)(Section&);
    // Two outcomes look alike to a user but differ here: no item at all, or an item shown with a
    // suffix and not selectable.
    std::optional<std::string> item;  // nullopt: no item
  };
  const Case cases[] = {
      {"complete", [](Section&) {}, "0|1|[Win64]For AutoCAD2021中文版"},
      {"language ending in \")\"", [](Section& s) { s.language = "中文版(64位)"; },
       "0|1|[Win64]For AutoCAD2021中文版(64位)"},
      {"no 平台系统", [](Section& s) { s.system = ""; }, std::nullopt},
      {"no 平台语言", [](Section& s) { s.language = ""; }, std::nullopt},
      {"no 产品路径", [](Section& s) { s.productPath = ""; }, std::nullopt},
      {"产品路径 of one field", [](Section& s) { s.productPath = "$(CurDirPth)\\payload\\AutoCAD2021"; },
       "0|0|[Win64]For AutoCAD2021中文版(安装源文件丢失)"},
      {"source gone, no 注册项值",
       [](Section& s) { s.productPath = "C:\\gone|C:\\x"; s.release = ""; },
       "0|0|[Win64]For AutoCAD2021中文版(安装源文件丢失)"},
      {"source present, no 注册项值", [](Section& s) { s.release = ""; }, std::nullopt},
      {"source names a value not known yet",
       [](Section& s) { s.productPath = "$(CurDirPth)\\$(IstDirPth)|x"; },
       "0|0|[Win64]For AutoCAD2021中文版(安装源文件丢失)"},
      {"source uses $(RegKeyStr), read only later",
       [](Section& s) { s.productPath = "$(CurDirPth)\\payload\\$(ModAppPlf)$(RegKeyStr)|x"; },
       "0|0|[Win64]For AutoCAD2021中文版(安装源文件丢失)"},
      {"CAD location under HKEY_USERS",
       [](Section& s) { s.cadEntry = "HKEY_USERS|Software\\Autodesk\\AutoCAD\\$(RegKeyStr)|AcadLocation|Win64"; },
       "0|0|[Win64]For AutoCAD2021中文版(未装安此版CAD)"},
      {"CAD location of three fields",
       [](Section& s) { s.cadEntry = "HKEY_LOCAL_MACHINE|SOFTWARE\\Autodesk\\AutoCAD\\$(RegKeyStr)|AcadLocation"; },
       "0|0|[Win64]For AutoCAD2021中文版(未装安此版CAD)"},
      {"CAD location in the other view", [](Section& s) { s.system = "Win32"; },
       "0|0|[Win32]For AutoCAD2021中文版(未装安此版CAD)"},
      {"language ending in ')'", [](Section& s) { s.language = "中文版(64位)"; },
       "0|1|[Win64]For AutoCAD2021中文版(64位)"},
  };
  for (const Case& c : cases) {
    // Each case starts from a complete, selectable AutoCAD2021, so its result is due to its one
    // change. The pair without a release also fixes the order of tests: a lost source is reported
    // before the missing release can drop the section.
    Section section = Acad2021(0);
    c.change(section);
    const Lines lines = Describe(Detect({section}));
    EXPECT_EQ(lines, c.item ? Lines({*c.item}) : Lines()) << c.what;
  }
}

// After a section without "平台系统", items keep their section numbers for later steps.
TEST_F(DetectionTest, ItemsKeepTheirSectionNumbers) {
  Section incomplete = Acad2010(1);
  incomplete.system = "";
  Section complete = Acad2014(2);
  complete.moreLines = "REG_支持路径-0=HKEY_USERS|Software\\Autodesk|ACAD|C:\\QLX|Win32\r\n";
  const DetectionResult result = Detect({Acad2021(0), incomplete, complete});
  ASSERT_EQ(Describe(result), Lines({"0|1|[Win64]For AutoCAD2021中文版", "2|0|[Win32]For AutoCAD2014中文版(未装安此版CAD)"}));
  // The second item has index 1 but section number 2, because section 1 gave no item. Later reads
  // must use the stored number; the index would lead to the incomplete section.
  const int section = result.items[1].sectionNumber;
  EXPECT_EQ(ReadPlatformEntry(ini, section).platformName, "AutoCAD2014");
  EXPECT_EQ(ReadNumberedList(ini, lists::SupportPaths(section), MacroValues{}).size(), 1u);
}

// The first section without "适用平台" ends detection.
TEST_F(DetectionTest, EmptyPlatformNameEndsDetection) {
  Section nameless = Acad2019(2);
  nameless.name = "";
  const DetectionResult result = Detect({Acad2021(0), Acad2014(1), nameless, Acad2010(3)});
  EXPECT_EQ(result.items.size(), 2u);
  // AutoCAD2010 in section 3 carries a "Y" marker, so a true flag here would mean that detection
  // had read past the nameless section.
  EXPECT_FALSE(result.alreadyInstalled);
}

// Sections "0" to "500" are read, "501" never; section 500 is judged as any other.
TEST_F(DetectionTest, SectionFiveHundredIsTheLast) {
  std::vector<Section> sections;
  for (int n = 0; n <= 501; ++n) sections.push_back(Acad2021(n));
  // Section 501 gets a different name, so reading it would show both in the count and in the last
  // item's text.
  sections.back().name = "AutoCAD2019";
  const DetectionResult result = Detect(sections);
  ASSERT_EQ(result.items.size(), 501u);
  EXPECT_EQ(result.items.back().sectionNumber, 500);
  EXPECT_EQ(result.items.back().text, "[Win64]For AutoCAD2021中文版");
  EXPECT_TRUE(result.items.back().selectable);
}

// On 32-bit Windows a "Win64" version is not installed even with its location registered.
TEST_F(DetectionTest, Win64SectionOn32BitWindows) {
  platform::headless::SetMachineIs64Bit(false);
  SetWindows64Flag(false);
  // Both sections share this release and folder, so the system alone separates them: "Win32"
  // becomes selectable and "Win64" does not.
  RegisterCad("R24.0\\ACAD-4101:804", "C:\\CAD\\2021", RegView::Default, true);
  Section win32 = Acad2021(1);
  win32.system = "Win32";
  EXPECT_EQ(Describe(Detect({Acad2021(0), win32})),
            Lines({"0|0|[Win64]For AutoCAD2021中文版(未装安此版CAD)", "1|1|[Win32]For AutoCAD2021中文版"}));
}

// A location holding a NUL and more text is cut at the NUL before the folder test.
TEST_F(DetectionTest, LocationIsCutAtNul) {
  // The length 20 keeps the embedded NUL: 11 characters of path, the NUL, 7 more characters and
  // the literal's own terminator. No folder is created here, because SetUp already made the one
  // before the NUL.
  RegisterCad("R24.0\\ACAD-4101:804", std::string("C:\\CAD\\2021\0C:\\gone", 20), RegView::Explicit64, false);
  EXPECT_EQ(Describe(Detect({Acad2021(0)})), Lines({"0|1|[Win64]For AutoCAD2021中文版"}));
}

// Values that bring in later tokens multiply (here 32 at each of four levels, a
// gigabyte); each expansion stops at the cap instead, so detection stays quick.
TEST_F(DetectionTest, ChainedMacrosStopAtTheCap) {
  const auto times32 = [](const std::string& token) {
    std::string text;
    for (int i = 0; i < 32; ++i) text += token;
    return text;
  };
  // Replacement runs from product name to system, platform name and release, so each value can
  // bring in the next: 32 x 32 x 32 x 32 x 1,023 bytes is about 1.07 billion. Each token run is
  // 384 bytes, which fits the 1,023-byte limit on a configuration value.
  Section chained = Acad(0, "", "", "");
  chained.name = times32("$(RegKeyStr)");
  chained.system = times32("$(ModAppPlf)");
  chained.release = std::string(1023, 'R');
  chained.cadEntry = "HKEY_LOCAL_MACHINE|" + times32("$(PrdEnName)") + "|AcadLocation|Win64";
  // Written directly instead of through Detect, which would set the product name to plain "QLX"
  // and so break the first link of the chain.
  WriteConfig(Text(chained));
  DetectionInputs inputs;
  inputs.programValues.productEnglishName = times32("$(ModPlfSys)");
  inputs.programValues.programFolder = kSetupFolder;
  inputs.productKeyPath = kProductKey;
  inputs.variant = kUninstallerDetection;  // no source test: the key is expanded
  const auto start = std::chrono::steady_clock::now();
  const DetectionResult result = DetectPlatforms(ini, inputs);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  ASSERT_EQ(result.items.size(), 1u);
  EXPECT_FALSE(result.items[0].selectable);
}

// qlxcheck: one fixture configuration per finding, the sample product checks clean,
// exit codes, and the dry run in the log's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <variant>

#include "checker/check_run.h"
#include "checker/command.h"
#include "checker/dry_run.h"
#include "checker/machine_file.h"
#include "foundation/registry_ops.h"
#include "headless_machine_fixture.h"
#include "platform/headless/file_system_control.h"
#include "platform/text.h"

namespace qlx::checker {
namespace {

// Feeds configuration texts to the checker and the dry run and compares the lines they return,
// word for word or by search. The constants below build up a small product from pieces, and cases
// append to the pieces or replace them, so an expected line number follows from how many lines the
// pieces hold. Check and Load turn such a text into a ConfigFile, and CheckConfigurations or
// DryRun works on that object. Cases for RunQlxCheck instead pass paths of files on the host,
// because it takes command-line arguments and does its own reading.
const std::string kInstallPath = "C:\\Check\\QlxInstaller.ini";
const std::string kUninstallPath = "C:\\Check\\Uninstall.ini";

// A small product that checks clean; each case appends to or replaces parts of it.
const std::string kProduct =
    "[基本信息]\n"
    "系列中文名称=青龙系列\n"
    "产品英文名称=QLX\n"
    "产品版本编号=4.0\n";
// The second destination spells out what the first gets from $(PrdEnName): both begin with QLX4.0.
// The pair of files checks clean only while an entry here copies to
// $(SysDirPth)\QLX4.0Uninstall.ini; the UninstallerNotCopied case below drops exactly that entry.
const std::string kCommonFiles =
    "[公共文件]\n"
    "文件-0=$(CurDirPth)\\Uninstall.exe|$(SysDirPth)\\$(PrdEnName)4.0Uninstall.exe\n"
    "文件-1=$(CurDirPth)\\Uninstall.ini|$(SysDirPth)\\QLX4.0Uninstall.ini\n";
// Both programs' sections share these five keys. They stand apart so that a case can put its own
// product path behind them, or open a second section with them. They must be defined above the
// section constants, since constants in one file are initialised from top to bottom.
const std::string kPlatformKeys =
    "适用平台=AutoCAD2010\n"
    "平台系统=Win32\n"
    "平台语言=简体中文版\n"
    "注册项值=R18.0\\ACAD-8001:804\n"
    "REG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\\Autodesk\\AutoCAD\\$(RegKeyStr)|AcadLocation|$(ModPlfSys)\n";
const std::string kInstallSection0 = "[0]\n" + kPlatformKeys +
    "产品路径=$(CurDirPth)\\$(ModAppPlf)|$(IstDirPth)\\$(ModAppPlf)\n"
    "REG_支持路径-0=HKEY_USERS|Software\\$(RegKeyStr)\\Profiles|ACAD|$(IstDirPth)\\$(ModAppPlf)|$(ModPlfSys)\n"
    "REG_启动路径-0=HKEY_LOCAL_MACHINE|SOFTWARE\\$(RegKeyStr)\\Applications\\QLX|$(IstDirPth)\\qlx.lsp|$(ModPlfSys)\n";
// The product path and the start-up key are spelled differently from the installer's on purpose:
// AutoCAD2010 here against $(ModAppPlf) there, and $(PrdEnName) here against QLX there. The pair
// must still match, so a comparison of the raw texts would fail CleanProductHasNoFinding. A
// start-up entry has three fields here and four in the installer, which also names the module to
// load.
const std::string kUninstallSection0 = "[0]\n" + kPlatformKeys +
    "产品路径=$(IstDirPth)\\AutoCAD2010\n"
    "REG_支持路径-0=HKEY_USERS|Software\\$(RegKeyStr)\\Profiles|ACAD|$(IstDirPth)\\$(ModAppPlf)|$(ModPlfSys)\n"
    "REG_启动路径-0=HKEY_LOCAL_MACHINE|SOFTWARE\\$(RegKeyStr)\\Applications\\$(PrdEnName)|$(ModPlfSys)\n";
const std::string kInstall = kProduct + kCommonFiles + kInstallSection0;
const std::string kUninstall = kProduct + kUninstallSection0;

// Inside namespace qlx the plain name testing means qlx::testing, where this base class lives.
// GoogleTest's own names therefore need the leading colons, as in ::testing::Values.
class CheckerTest : public testing::HeadlessMachineTest {
 protected:
  // The bytes go in as they are, so the caller chooses the encoding. The same bytes are stored
  // under the path on the simulated machine and handed to the ConfigFile, which keeps the file
  // there and the parsed object in step.
  std::unique_ptr<ConfigFile> Load(Program program, const std::string& bytes) {
    const std::string& path = program == Program::Installer ? kInstallPath : kUninstallPath;
    platform::headless::MakeDirectories("C:\\Check");
    platform::headless::PutFile(path, bytes);
    return std::make_unique<ConfigFile>(program, bytes, path);
  }

  // install, then uninstall when given; both UTF-8 texts written in code page 936.
  CheckReport Check(const std::string& install, const std::string& uninstall = {}) {
    // The list of checked files holds plain pointers, so the members keep the ConfigFile objects
    // alive while the checker runs and afterwards. A second call in the same test replaces the
    // installer's object, and pointers from the first call must not be used after that.
    install_ = Load(Program::Installer, platform::Utf8ToCp936(install));
    std::vector<CheckedFile> files{{"QlxInstaller.ini", install_.get()}};
    if (!uninstall.empty()) {
      uninstall_ = Load(Program::Uninstaller, platform::Utf8ToCp936(uninstall));
      files.push_back({"Uninstall.ini", uninstall_.get()});
    }
    // With an empty uninstaller text the list holds one file, so the findings that compare the two
    // programs cannot arise. The names given in the list, not the paths on the simulated machine,
    // stand at the front of each reported line.
    return CheckConfigurations(files);
  }

  // Each line gets its own newline, the last one too. A search text that ends in a newline
  // therefore also proves that the line ends there, and one that spans several lines proves that
  // they follow each other directly.
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }

  std::unique_ptr<ConfigFile> install_;
  std::unique_ptr<ConfigFile> uninstall_;
};

// Binary mode keeps the line ends as they are stored. The path starts from QLX_SOURCE_DIR, so the
// result does not depend on the folder the test is run from. A file that cannot be opened gives an
// empty string.
std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(QLX_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The small product of the fixture checks clean, alone and as a pair.
TEST_F(CheckerTest, CleanProductHasNoFinding) {
  // Comparing the whole output, not just the counts, also rules out notes, which the summary line
  // does not count.
  EXPECT_EQ(Joined(Check(kInstall).lines), "0 errors, 0 warnings\n");
  EXPECT_EQ(Joined(Check(kInstall, kUninstall).lines), "0 errors, 0 warnings\n");
}

// The sample product ships clean: only the note on its 2000i section.
TEST_F(CheckerTest, SampleProductChecksClean) {
  const CheckReport report = Check(ReadSource("samples/product/QlxInstaller.ini.utf8"),
                                   ReadSource("samples/product/Uninstall.ini.utf8"));
  EXPECT_FALSE(report.hasErrors);
  // The summary is the last line of a report. The loop after it looks at each line, so a warning
  // would be shown by its text and not only by a wrong count.
  EXPECT_EQ(report.lines.back(), "0 errors, 0 warnings");
  for (const std::string& line : report.lines) EXPECT_EQ(line.find(": warning: "), std::string::npos) << line;
}

// The name becomes part of the test's name, so it must be unique and made of ASCII letters and
// digits. The expected text is compared with whole lines, including file name, line number and
// severity.
struct FindingCase {
  const char* name;
  std::string install;
  std::string uninstall;  // "": the installer's file alone
  std::string expected;   // one exact line of the output
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one CheckerTest already has, and the class would be ambiguous.
class CheckerFindingTest : public CheckerTest, public ::testing::WithParamInterface<FindingCase> {};

// Each fixture gives its finding, word for word, on its line.
TEST_P(CheckerFindingTest, ReportsTheFinding) {
  const FindingCase& c = GetParam();
  const std::vector<std::string> lines = Check(c.install, c.uninstall).lines;
  // The line may stand anywhere in the report. Many fixtures are cut short and may give other
  // findings too, so neither the number of lines nor their order is checked here.
  EXPECT_NE(std::find(lines.begin(), lines.end(), c.expected), lines.end()) << Joined(lines);
}

const std::string kUnread = "\"进程-2\" is never read: ";

INSTANTIATE_TEST_SUITE_P(
    Findings, CheckerFindingTest,
    ::testing::Values(
        FindingCase{"Gap", kProduct + "[结束进程]\n进程-0=a.exe\n进程-2=b.exe\n", "",
                    "QlxInstaller.ini:7: error: " + kUnread + "the list ends at the gap: there is no \"进程-1\""},
        FindingCase{"BeyondBound", kProduct + "[卸载旧版]\n旧版-21=a|b\n", "",
                    "QlxInstaller.ini:6: error: \"旧版-21\" is never read: the list stops at \"旧版-20\""},
        FindingCase{"LeadingZero", kProduct + "[结束进程]\n进程-0=a.exe\n进程-01=b.exe\n", "",
                    "QlxInstaller.ini:7: error: \"进程-01\" is never read: numbers are decimal without leading zeros"},
        FindingCase{"FieldCount", kProduct + kCommonFiles + "文件-2=a|b|c\n", "",
                    "QlxInstaller.ini:8: error: \"文件-2\" has 3 fields, 2 expected: the entry is skipped"},
        FindingCase{"LowerCaseHive",
                    kProduct + kCommonFiles + kInstallSection0 +
                        "REG_信任路径-0=hkey_users|k|TRUSTEDPATHS|$(IstDirPth)|$(ModPlfSys)\n", "",
                    "QlxInstaller.ini:17: error: \"REG_信任路径-0\": hive \"hkey_users\" is not exactly "
                    "\"HKEY_USERS\" or \"HKEY_LOCAL_MACHINE\": the list ends here"},
        FindingCase{"AfterBadHive",
                    kProduct + kCommonFiles + kInstallSection0 +
                        "REG_信任路径-0=Hkey_Users|k|T|f|Win32\nREG_信任路径-1=HKEY_USERS|k|T|f|Win32\n", "",
                    "QlxInstaller.ini:18: error: \"REG_信任路径-1\" is never read: the list ended at "
                    "\"REG_信任路径-0\", whose hive is not valid"},
        FindingCase{"DuplicateSection", kInstall + "[基本信息]\n产品英文名称=QLY\n", "",
                    "QlxInstaller.ini:17: warning: section [基本信息] repeats the one at line 1: only that one is "
                    "read, the keys here are ignored"},
        FindingCase{"DuplicateKey", kProduct + "产品英文名称=QLY\n" + kCommonFiles + kInstallSection0, "",
                    "QlxInstaller.ini:5: warning: \"产品英文名称\" repeats line 3: the value there is read, this one "
                    "is ignored"},
        FindingCase{"UnknownSection", kInstall + "[快捷方试]\n", "",
                    "QlxInstaller.ini:17: warning: unknown section [快捷方试] is never read (did you mean [快捷方式]?)"},
        FindingCase{"UnknownListKey", kInstall + "REG_支持路经-1=x\n", "",
                    "QlxInstaller.ini:17: warning: unknown key \"REG_支持路经-1\" in [0] is never read (did you mean "
                    "\"REG_支持路径-1\"?)"},
        FindingCase{"UnknownKey", kProduct + "产品版本号=4.0\n" + kCommonFiles + kInstallSection0, "",
                    "QlxInstaller.ini:5: warning: unknown key \"产品版本号\" in [基本信息] is never read (did you mean "
                    "\"产品版本编号\"?)"},
        FindingCase{"SectionGap", kInstall + "[2]\n" + kPlatformKeys, "",
                    "QlxInstaller.ini:17: error: section [2] is never read: the platform sections end at the gap: "
                    "there is no section [1]"},
        FindingCase{"MissingPlatformKey", kInstall + "[1]\n适用平台=AutoCAD2014\n", "",
                    "QlxInstaller.ini:17: error: section [1] has no \"平台系统\": the version is not listed and "
                    "never installed"},
        FindingCase{"MissingCadLocation", kInstall + "[1]\n适用平台=A\n平台系统=Win64\n平台语言=L\n注册项值=R\n"
                                          "产品路径=$(CurDirPth)\\a|$(IstDirPth)\\a\n", "",
                    "QlxInstaller.ini:17: error: section [1] has no \"REG_CAD位置\": the version is always listed as "
                    "\"(未装安此版CAD)\""},
        FindingCase{"DefaultFolderInSourceChecks", kInstall + "[文件验证]\n文件-0=$(IstDirPth)\\a\n", "",
                    "QlxInstaller.ini:18: warning: $(IstDirPth) in \"文件-0\" field 1 holds only its default when the "
                    "source files are checked, before the install folder is chosen: it is not the folder the user "
                    "chooses"},
        FindingCase{"RegistryKeyTextInProductPath",
                    kProduct + kCommonFiles + "[0]\n" + kPlatformKeys + "产品路径=$(CurDirPth)\\a|$(IstDirPth)\\$(RegKeyStr)\n",
                    "",
                    "QlxInstaller.ini:14: error: $(RegKeyStr) in \"产品路径\" field 2 has no value when the product "
                    "folder is copied, before \"注册项值\" is read: it stays as written"},
        FindingCase{"UnknownMacro", kInstall + "[快捷方式]\n快捷-0=帮助|$(istDirPth)\\a.htm|\n", "",
                    "QlxInstaller.ini:18: error: unknown macro $(istDirPth) stays as written (did you mean "
                    "$(IstDirPth)? macros are case-sensitive)"},
        FindingCase{"LongValue", kInstall + "[结束进程]\n进程-0=" + std::string(1024, 'a') + "\n", "",
                    "QlxInstaller.ini:18: error: \"进程-0\" is 1024 bytes long: only the first 1,023 bytes are read"},
        FindingCase{"Name2000i", kProduct + kCommonFiles + "[0]\n适用平台=AutoCAD2000i\n", "",
                    "QlxInstaller.ini:9: warning: \"AutoCAD2000i\" ends in \"000i\", not \"200i\": its start-up "
                    "modules get the plain form (LOADCTRLS and LOADER); only a name ending in \"200i\" selects the "
                    "2000i form"},
        FindingCase{"Identity", kInstall, "[基本信息]\n系列中文名称=青龙系列\n产品英文名称=QLY\n产品版本编号=4.0\n" + kUninstallSection0,
                    "Uninstall.ini:3: error: \"产品英文名称\" differs from the installer's \"QLX\": the uninstaller "
                    "looks for another product"},
        FindingCase{"ProductFolder", kInstall, kProduct + "[0]\n" + kPlatformKeys + "产品路径=$(IstDirPth)\\Other\n",
                    "Uninstall.ini:11: error: \"产品路径\" \"$(IstDirPth)\\Other\" is not the installer's "
                    "destination \"$(IstDirPth)\\$(ModAppPlf)\": the installed folder stays"},
        FindingCase{"NeverRemoved", kInstall + "REG_支持路径-1=HKEY_USERS|k|ACAD|$(SrdDirPth)|Win32\n", kUninstall,
                    "QlxInstaller.ini:17: warning: this \"REG_支持路径-\" entry has no counterpart in the uninstaller: "
                    "it is never removed"},
        FindingCase{"NeverAdded", kInstall, kUninstall + "REG_支持路径-1=HKEY_USERS|k|ACAD|$(SrdDirPth)|Win32\n",
                    "Uninstall.ini:14: warning: this \"REG_支持路径-\" entry removes what the installer never adds"},
        FindingCase{"StartupShape", kInstall,
                    kProduct + kUninstallSection0 + "REG_启动路径-1=HKEY_LOCAL_MACHINE|k|m|Win32\n",
                    "Uninstall.ini:14: error: \"REG_启动路径-1\" has 4 fields, 3 expected: the entry is skipped"},
        FindingCase{"UninstallerNotCopied", kProduct + "[公共文件]\n文件-0=a|$(SysDirPth)\\QLX4.0Uninstall.exe\n" + kInstallSection0,
                    kUninstall,
                    "QlxInstaller.ini:5: error: \"公共文件\" copies nothing to $(SysDirPth)\\QLX4.0Uninstall.ini: the "
                    "uninstall entry points there"}),
    [](const ::testing::TestParamInfo<FindingCase>& info) { return std::string(info.param.name); });

// A byte that is no code page 936 character is reported on its line.
TEST_F(CheckerTest, ReportsInvalidEncoding) {
  const std::string bytes = platform::Utf8ToCp936(kProduct) + "产品中文名称=\x81\x20\n";
  const auto file = Load(Program::Installer, bytes);
  const std::vector<std::string> lines = CheckConfigurations({{"a.ini", file.get()}}).lines;
  EXPECT_EQ(lines.front(), "a.ini:5: error: this line is not valid code page 936 text: the programs read other characters");
  EXPECT_EQ(FirstInvalidLine("\xEF\xBB\xBF[a]\n\xC3\x28"), 2);
  // This is UTF-16 in little-endian order: the mark, "[", a newline, then the unit 0xDC00, a low
  // surrogate with no high one before it. The length 8 is given because the text holds zero bytes,
  // at which a plain literal would be cut.
  EXPECT_EQ(FirstInvalidLine(std::string("\xFF\xFE[\0\n\0\x00\xDC", 8)), 2);
  EXPECT_EQ(FirstInvalidLine("\xEF\xBB\xBF" "中文"), std::nullopt);
}

// Exit codes: 0 clean, 1 with errors, 2 when a file cannot be read or the command is wrong.
TEST_F(CheckerTest, ExitCodes) {
  std::ostringstream out, err;
  EXPECT_EQ(RunQlxCheck({"/no/such/file.ini"}, out, err), kExitUnreadable);
  // The error text is compared before the next runs, since they write to the same stream and would
  // add to it.
  EXPECT_EQ(err.str(), "/no/such/file.ini: cannot be read\n");
  EXPECT_EQ(RunQlxCheck({}, out, err), kExitUnreadable);
  // The versions must be numbers, so "x" makes the command itself wrong, with the same code as a
  // file that cannot be read.
  EXPECT_EQ(RunQlxCheck({"--plan", "--versions", "x", "a.ini"}, out, err), kExitUnreadable);
}

// The dry run names the placeholder folders first, then the engine's steps in the log's
// words: start-up's (the button control, the process stops), the install folder's, the
// installation's.
TEST_F(CheckerTest, DryRunDescribesTheInstallPlan) {
  // The {0} selects section [0] by its number. The process entry is appended to show that its stop
  // comes after the control is registered and before the install folder is created.
  install_ = Load(Program::Installer, platform::Utf8ToCp936(kInstall + "[结束进程]\n进程-0=helper.exe\n"));
  const std::string text = Joined(DryRun(*install_, {0}));
  // The four steps are searched for as one text, which fixes their numbers, their order and that
  // nothing stands between them.
  EXPECT_NE(text.find("1. copy file C:\\Setup\\xpbutton.ocx -> C:\\Windows\\SysWOW64\\xpbutton.ocx unless it is there\n"
                      "2. register control C:\\Windows\\SysWOW64\\xpbutton.ocx\n"
                      "3. stop every process helper.exe (taskkill /f /im)\n"
                      "4. create folder C:\\Program Files (x86)\\青龙系列\\QLX4.0\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  $(IstDirPth) = C:\\Program Files (x86)\\青龙系列\\QLX4.0\n"), std::string::npos) << text;
  // The folders come from the product path entry: $(CurDirPth) became C:\Setup and $(ModAppPlf)
  // became AutoCAD2010, on both sides of the arrow.
  EXPECT_NE(text.find("copy folder contents C:\\Setup\\AutoCAD2010 -> C:\\Program Files (x86)\\青龙系列\\QLX4.0\\AutoCAD2010"),
            std::string::npos)
      << text;
  uninstall_ = Load(Program::Uninstaller, platform::Utf8ToCp936(kUninstall));
  const std::string removal = Joined(DryRun(*uninstall_, {}));
  EXPECT_NE(removal.find("dry run of the removal"), std::string::npos);
  // The 0 is the number of the section, not a count: an empty selection takes every section of the
  // uninstaller's file, and here that is [0] alone.
  EXPECT_NE(removal.find("versions (platform sections): 0\n"), std::string::npos);
}

// A full removal ends with what the finish page does: the uninstall entry, the
// configuration file and the program itself, in that order.
TEST_F(CheckerTest, DryRunOfFullRemovalEndsWithTheFinish) {
  uninstall_ = Load(Program::Uninstaller, platform::Utf8ToCp936(kUninstall));
  const std::string full = Joined(DryRun(*uninstall_, {}));
  const size_t entry = full.find("delete key HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
  // The search starts at the uninstall entry, because files may be deleted from the same system
  // folder earlier in the plan. If the entry was not found, this search finds nothing either, and
  // the assertions below stop the test.
  const size_t configuration = full.find("delete file C:\\Windows\\SysWOW64\\", entry);
  const size_t self = full.find("start C:\\Windows\\SysWOW64\\DelMe.bat to delete C:\\Windows\\SysWOW64\\");
  ASSERT_NE(entry, std::string::npos) << full;
  ASSERT_NE(configuration, std::string::npos) << full;
  ASSERT_NE(self, std::string::npos) << full;
  EXPECT_LT(entry, configuration);
  // The step that deletes the program was searched for from the start of the text, so this
  // comparison really tests that it comes last of the three.
  EXPECT_LT(configuration, self);
  EXPECT_NE(full.find("Uninstall.ini\n", configuration), std::string::npos) << full;
}

// Builds one platform section with a support path but no start-up entry. Numbers must run from 0
// without a gap, since the checker reports sections after a gap as never read. The system text
// also ends up as the registry view, through $(ModPlfSys).
std::string CadSection(int number, const std::string& name, const std::string& system, const std::string& release) {
  return "[" + std::to_string(number) + "]\n适用平台=" + name + "\n平台系统=" + system + "\n平台语言=简体中文版\n注册项值=" +
         release +
         "\nREG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\\Autodesk\\AutoCAD\\$(RegKeyStr)|AcadLocation|$(ModPlfSys)\n"
         "产品路径=$(CurDirPth)\\$(ModAppPlf)|$(IstDirPth)\\$(ModAppPlf)\n"
         "REG_支持路径-0=HKEY_USERS|Software\\Autodesk\\AutoCAD\\$(RegKeyStr)\\Profiles|ACAD|$(IstDirPth)\\$(ModAppPlf)|"
         "$(ModPlfSys)\n";
}

// On a described machine the plan takes the versions detection lets the user tick,
// says why the others are left out, and names every profile a profile step visits.
TEST_F(CheckerTest, DryRunOnDescribedMachine) {
  install_ = Load(Program::Installer,
                  platform::Utf8ToCp936(kProduct + kCommonFiles + CadSection(0, "AutoCAD2010", "Win32", "R18.0\\ACAD-8001:804") +
                                        CadSection(1, "AutoCAD2014", "Win64", "R19.1\\ACAD-D001:804")));
  // Only the 32-bit release of section 0 is described as installed, while the source folders of
  // both sections exist, so section 1 is left out for its missing AutoCAD alone. One profile line
  // ends in \r\n to show that the \r does not become part of the name. A profile name runs to the
  // end of its line, blanks included.
  const auto parsed = ParseMachineFile(
      "# AutoCAD 2010 only\n"
      "acad 32 R18.0\\ACAD-8001:804 C:\\Program Files (x86)\\AutoCAD 2010\n"
      "profile Anna R18.0\\ACAD-8001:804 <<Unnamed Profile>>\r\n"
      "profile Anna R18.0\\ACAD-8001:804 <<未命名配置>>\n"
      "trusted R18.0\\ACAD-8001:804 C:\\Program Files (x86)\\AutoCAD 2010\\Express;\n"
      "folder C:\\Setup\\AutoCAD2010\n"
      "folder C:\\Setup\\AutoCAD2014\n"
      "install-default D:\\QLX\n");
  ASSERT_TRUE(std::holds_alternative<MachineFile>(parsed));
  const std::string text = Joined(DryRun(*install_, {}, &std::get<MachineFile>(parsed)));
  EXPECT_NE(text.find("versions (platform sections): 0 (every version detection lets the user tick)\n"
                      "  not tickable: section 1 [Win64]For AutoCAD2014简体中文版(未装安此版CAD)\n"),
            std::string::npos)
      << text;
  // The proposed folder as the folder page settles it.
  EXPECT_NE(text.find("copy folder contents C:\\Setup\\AutoCAD2010 -> D:\\QLX\\青龙系列\\QLX4.0\\AutoCAD2010"),
            std::string::npos)
      << text;
  // The arrow limits the search to copy steps that read from this folder; the folder's name may
  // still appear elsewhere in the text.
  EXPECT_EQ(text.find("C:\\Setup\\AutoCAD2014 ->"), std::string::npos) << text;
  // The leading backslash joins the text to the HKEY_USERS shown in the plan. The registry read at
  // the end drops it with substr(1), because there the root is passed separately.
  const std::string profiles = "\\Anna\\Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804\\Profiles\\";
  EXPECT_NE(text.find("     profile HKEY_USERS" + profiles + "<<Unnamed Profile>>\\General\n"
                      "     profile HKEY_USERS" + profiles + "<<未命名配置>>\\General\n"),
            std::string::npos)
      << text;
  // The dry run loaded the machine: each profile of the release holds its trusted paths.
  EXPECT_EQ(GetStringValue(RegRoot::Users, profiles.substr(1) + "<<未命名配置>>\\Variables", "TRUSTEDPATHS", ""),
            "C:\\Program Files (x86)\\AutoCAD 2010\\Express;");
}

// A line that is no entry of the machine file is named with its number; the run stops.
TEST_F(CheckerTest, MalformedMachineFile) {
  const struct {
    std::string text;
    int line;
    std::string message;
  } cases[] = {
      {"system C:\\W\n\nacad 48 R C:\\A\n", 3, "the view is \"48\", not 32 or 64"},
      {"profile Anna R18.0\n", 1, "expected \"profile USER RELEASE NAME\""},
      {"cad 32 R C:\\A\n", 1, "unknown entry \"cad\""},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseMachineFile(c.text);
    // The result holds either a machine or an error. Asserting the kind first matters, because
    // std::get throws when the other one is held.
    ASSERT_TRUE(std::holds_alternative<MachineFileError>(parsed)) << c.text;
    EXPECT_EQ(std::get<MachineFileError>(parsed).line, c.line) << c.text;
    EXPECT_EQ(std::get<MachineFileError>(parsed).message, c.message) << c.text;
  }
  const std::string machinePath = ::testing::TempDir() + "qlx_machine.txt";
  std::ofstream(machinePath) << "folder C:\\a\nacad 32 R18.0\n";
  const std::string installPath = std::string(QLX_SOURCE_DIR) + "/samples/product/QlxInstaller.ini.utf8";
  std::ostringstream out, err;
  EXPECT_EQ(RunQlxCheck({"--plan", installPath, "--machine", machinePath}, out, err), kExitUnreadable);
  EXPECT_EQ(err.str(), machinePath + ":2: error: expected \"acad 32|64 RELEASE FOLDER\"\n");
  // Nothing is printed to the normal output: a bad machine file ends the run before any part of
  // the plan appears.
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace qlx::checker

#include <gtest/gtest.h>

#include "config/config_lists.h"
#include "config/numbered_list.h"
#include "config_fixture.h"

using namespace qlx;
using qlx::testing::ConfigFixture;

namespace {

std::string NumberedKeys(const std::string& prefix, int last, const std::string& valueTail = "") {
  std::string text;
  for (int n = 0; n <= last; ++n) text += prefix + std::to_string(n) + "=v" + std::to_string(n) + valueTail + "\r\n";
  return text;
}

class NumberedListTest : public ConfigFixture {
 protected:
  std::vector<ListEntry> Read(const ListSpec& list) { return ReadNumberedList(ini, list, macros); }
  MacroValues macros;
};

}  // namespace

// Fields are split at every "|" with nothing trimmed and no escape.
TEST(SplitFields, SplitsAtEveryBar) {
  using Fields = std::vector<std::string>;
  EXPECT_EQ(SplitFields(""), Fields({""}));
  EXPECT_EQ(SplitFields("a"), Fields({"a"}));
  EXPECT_EQ(SplitFields(" a | b|"), Fields({" a ", " b", ""}));
  EXPECT_EQ(SplitFields("||"), Fields({"", "", ""}));
}

// A list stops at its first empty value: keys after a gap are never read.
TEST_F(NumberedListTest, GapEndsTheList) {
  WriteConfig("[结束进程]\r\n进程-0=a.exe\r\n进程-2=c.exe\r\n");
  EXPECT_EQ(Read(lists::KillProcesses()), std::vector<ListEntry>({{"a.exe"}}));
}

// Each list is read up to its own bound, inclusive: 进程-0..50 and 旧版-0..20.
TEST_F(NumberedListTest, BoundsAreInclusiveAndFinal) {
  WriteConfig("[结束进程]\r\n" + NumberedKeys("进程-", 51) + "[卸载旧版]\r\n" + NumberedKeys("旧版-", 21, "|C:\\u.exe"));
  const std::vector<ListEntry> processes = Read(lists::KillProcesses());
  ASSERT_EQ(processes.size(), 51u);
  EXPECT_EQ(processes.back(), ListEntry({"v50"}));
  const std::vector<ListEntry> oldVersions = Read(lists::OldVersions());
  ASSERT_EQ(oldVersions.size(), 21u);
  EXPECT_EQ(oldVersions.back(), ListEntry({"v20", "C:\\u.exe"}));
}

// A one-field list takes the value as written, "|" included.
TEST_F(NumberedListTest, OneFieldListKeepsBars) {
  WriteConfig("[结束进程]\r\n进程-0=a|b.exe\r\n");
  EXPECT_EQ(Read(lists::KillProcesses()), std::vector<ListEntry>({{"a|b.exe"}}));
}

// A wrong field count skips the entry, not the list; only the listed fields are expanded.
TEST_F(NumberedListTest, WrongFieldCountIsSkippedAndExpansionFollowsTheSpec) {
  WriteConfig(
      "[公共文件]\r\n文件-0=a|b|c\r\n文件-1=$(CurDirPth)\\x|$(SysDirPth)\\$(PrdEnName).exe\r\n"
      "[快捷方式]\r\n快捷-0=$(PrdEnName)|$(IstDirPth)\\help.chm\r\n快捷-1=$(PrdEnName)|$(IstDirPth)\\a.exe|\r\n"
      "[卸载旧版]\r\n旧版-0=$(PrdEnName)|$(SysDirPth)\\old.exe\r\n");
  macros.productEnglishName = "QLX";
  macros.programFolder = "D:\\Setup";
  macros.systemFolder = "C:\\Windows\\SysWOW64";
  macros.installFolder = "C:\\QLX";
  EXPECT_EQ(Read(lists::CommonFiles()), std::vector<ListEntry>({{"D:\\Setup\\x", "C:\\Windows\\SysWOW64\\QLX.exe"}}));
  EXPECT_EQ(Read(lists::Shortcuts()), std::vector<ListEntry>({{"$(PrdEnName)", "C:\\QLX\\a.exe", ""}}));
  EXPECT_EQ(Read(lists::OldVersions()), std::vector<ListEntry>({{"$(PrdEnName)", "C:\\Windows\\SysWOW64\\old.exe"}}));
}

// "文件验证" and "公共文件" share the key prefix; the section tells them apart.
TEST_F(NumberedListTest, SectionsSharingAPrefixStayApart) {
  WriteConfig("[文件验证]\r\n文件-0=C:\\a\r\n[公共文件]\r\n文件-0=C:\\b|C:\\c\r\n");
  EXPECT_EQ(Read(lists::SourceChecks()), std::vector<ListEntry>({{"C:\\a"}}));
  EXPECT_EQ(Read(lists::CommonFiles()), std::vector<ListEntry>({{"C:\\b", "C:\\c"}}));
}

// In a "REG_" list an unknown hive, "hkey_users" too, ends the list; a wrong count only skips.
TEST_F(NumberedListTest, UnknownHiveEndsRegistryList) {
  WriteConfig(
      "[3]\r\n"
      "REG_支持路径-0=HKEY_USERS|k|ACAD|$(ModAppPlf)|$(ModPlfSys)\r\n"
      "REG_支持路径-1=HKEY_USERS|too|few\r\n"
      "REG_支持路径-2=HKEY_LOCAL_MACHINE|k2|ACAD|p|Win32\r\n"
      "REG_支持路径-3=hkey_users|k3|ACAD|p|Win32\r\n"
      "REG_支持路径-4=HKEY_USERS|k4|ACAD|p|Win32\r\n"
      "REG_启动路径-0=HKEY_CURRENT_USER|k|Win32\r\n"
      "REG_启动路径-1=HKEY_USERS|k|Win32\r\n");
  macros.platformName = "AutoCAD2018";
  macros.platformSystem = "Win64";
  EXPECT_EQ(Read(lists::SupportPaths(3)), std::vector<ListEntry>({{"HKEY_USERS", "k", "ACAD", "AutoCAD2018", "Win64"},
                                                                   {"HKEY_LOCAL_MACHINE", "k2", "ACAD", "p", "Win32"}}));
  EXPECT_TRUE(Read(lists::StartupKeysToDelete(3)).empty());
}

// Only IniFile's 1,023-byte value limit cuts: an expanded field may grow beyond it.
TEST_F(NumberedListTest, OnlyTheValueLimitCuts) {
  const std::string longName(1500, 'x');
  WriteConfig("[公共文件]\r\n文件-0=$(CurDirPth)|C:\\" + longName + "\r\n");
  macros.programFolder = "D:\\" + longName;
  const std::vector<ListEntry> entries = Read(lists::CommonFiles());
  ASSERT_EQ(entries.size(), 1u);
  const size_t destinationBytes = 1023 - std::string("$(CurDirPth)|").size();
  EXPECT_EQ(entries[0][0], macros.programFolder);
  EXPECT_EQ(entries[0][1], ("C:\\" + longName).substr(0, destinationBytes));
}

#include <gtest/gtest.h>

#include "foundation/system_facts.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/system_info_control.h"
#include "headless_machine_fixture.h"

using namespace qlx;
namespace headless = qlx::platform::headless;

namespace {

using SystemFactsTest = qlx::testing::HeadlessMachineTest;

}  // namespace

// The system folder comes back without the blanks around it.
TEST_F(SystemFactsTest, SystemFolderTrimsBlanks) {
  headless::SetSystemDirectory("  C:\\Windows\\system32 ");
  EXPECT_EQ(SystemFolder(), "C:\\Windows\\system32");
  headless::SetSystemDirectory("");
  EXPECT_EQ(SystemFolder(), "");
}

// 64-bit Windows is told by a SysWOW64 folder beside the system folder, whatever the
// letter case of System32; a path without System32 is tested as it is.
TEST_F(SystemFactsTest, Is64BitWindowsLooksForSysWow64) {
  headless::MakeDirectories("C:\\H2Win64\\SysWOW64");
  headless::MakeDirectories("C:\\H2Plain\\System");
  const struct {
    const char* systemFolder;
    bool expected;
  } cases[] = {
      {"C:\\H2Win64\\System32", true},
      {"C:\\H2Win64\\system32", true},
      {"C:\\H2Win64\\SYSTEM32", true},
      {"C:\\H2Win32\\System32", false},  // no SysWOW64 beside it
      {"C:\\H2Plain\\System", true},      // unchanged, and it exists
      {"C:\\H2Gone\\System", false},
      {"", false},
  };
  for (const auto& c : cases) {
    headless::SetSystemDirectory(c.systemFolder);
    EXPECT_EQ(Is64BitWindows(), c.expected) << c.systemFolder;
  }
}

// The administrator test reports what the token holds.
TEST_F(SystemFactsTest, IsAdministratorFollowsToken) {
  headless::SetAdministrator(false);
  EXPECT_FALSE(IsAdministrator());
  headless::SetAdministrator(true);
  EXPECT_TRUE(IsAdministrator());
}

// Known CSIDL numbers give their folder; unknown ones give "".
TEST_F(SystemFactsTest, SpecialFolderOrEmpty) {
  headless::SetSpecialFolder(kCsidlProgramFiles, "C:\\Program Files");
  EXPECT_EQ(SpecialFolder(kCsidlProgramFiles), "C:\\Program Files");
  headless::ForgetSpecialFolder(kCsidlCommonPrograms);
  EXPECT_EQ(SpecialFolder(kCsidlCommonPrograms), "");
  EXPECT_EQ(SpecialFolder(9999), "");
}

// Version numbers map through the fixed table; others give "", a failed query "Unknown".
TEST_F(SystemFactsTest, OsNameTable) {
  const struct {
    uint32_t major, minor;
    const char* name;
  } cases[] = {
      {4, 0, "Windows 95"},  {4, 1, "Windows 98"},     {4, 9, "Windows ME"},  {3, 51, "Windows NT 3.5"},
      {5, 0, "Windows 2000"}, {5, 1, "Windows XP"},    {5, 2, "Windows 2003"}, {6, 0, "Windows Vista"},
      {6, 1, "Windows 7"},   {6, 2, "Windows 8"},      {6, 3, ""},            {10, 0, ""},
      {3, 5, ""},            {5, 10, ""},
  };
  for (const auto& c : cases) {
    headless::SetOsVersion(platform::OsVersion{c.major, c.minor});
    EXPECT_EQ(OsName(), c.name) << c.major << "." << c.minor;
  }
  headless::SetOsVersion(std::nullopt);
  EXPECT_EQ(OsName(), "Unknown");
}

// The file name is what follows the last backslash.
TEST(FileNameOf, TakesTextAfterLastBackslash) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"C:\\Windows\\system32\\xpbutton.ocx", "xpbutton.ocx"},
      {"xpbutton.ocx", "xpbutton.ocx"},
      {"C:\\Folder\\", ""},
      {"", ""},
      {"C:/mixed/slash\\file.txt", "file.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
}

// On 64-bit Windows every System32, in any case, becomes SysWOW64; 32-bit keeps it.
TEST(SystemFacts, Wow64SystemFolder) {
  EXPECT_EQ(Wow64SystemFolder("C:\\Windows\\system32", true), "C:\\Windows\\SysWOW64");
  EXPECT_EQ(Wow64SystemFolder("C:\\SYSTEM32\\System32", true), "C:\\SysWOW64\\SysWOW64");
  EXPECT_EQ(Wow64SystemFolder("C:\\Windows\\system32", false), "C:\\Windows\\system32");
  EXPECT_EQ(Wow64SystemFolder("C:\\WinNT\\System", true), "C:\\WinNT\\System");
}

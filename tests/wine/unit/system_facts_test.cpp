#include <gtest/gtest.h>

#include "foundation/system_facts.h"
#include "platform/text.h"

using namespace qlx;
using platform::EqualsIgnoreCase;

// A 64-bit prefix has SysWOW64 beside the system folder, and the folder texts are Wine's;
// the 64-bit build is given the Program Files folder of 32-bit programs.
TEST(WineSystemFacts, FoldersOfA64BitPrefix) {
  EXPECT_TRUE(EqualsIgnoreCase(SystemFolder(), "C:\\windows\\system32")) << SystemFolder();
  EXPECT_TRUE(Is64BitWindows());
  EXPECT_TRUE(EqualsIgnoreCase(SpecialFolder(kCsidlProgramFiles), "C:\\Program Files (x86)"))
      << SpecialFolder(kCsidlProgramFiles);
  EXPECT_TRUE(EqualsIgnoreCase(SpecialFolder(kCsidlCommonPrograms),
                               "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs"))
      << SpecialFolder(kCsidlCommonPrograms);
  EXPECT_EQ(SpecialFolder(0x7FFF), "");
}

// Wine's default user holds the Administrators group.
TEST(WineSystemFacts, UserIsAdministrator) { EXPECT_TRUE(IsAdministrator()); }

// Wine's default prefix reports Windows 7 (6.1) to a program without a compatibility manifest.
TEST(WineSystemFacts, OsNameOfDefaultPrefix) { EXPECT_EQ(OsName(), "Windows 7"); }

#include <gtest/gtest.h>
#include <windows.h>

#include "foundation/system_facts.h"
#include "platform/win32/unique_handle.h"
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

// Wine's default user holds the Administrators group, enabled as in an elevated token;
// the same user acting with the group as deny-only, as an administrator who has not
// been elevated does, is not an administrator.
TEST(WineSystemFacts, AdministratorMeansAnEnabledAdministratorsGroup) {
  EXPECT_TRUE(IsAdministrator());

  platform::UniqueHandle process;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY, process.receive()));
  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  PSID administrators = nullptr;
  ASSERT_TRUE(AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0,
                                       0, 0, 0, 0, &administrators));
  SID_AND_ATTRIBUTES denyOnly = {administrators, 0};
  platform::UniqueHandle restricted;
  const BOOL made = CreateRestrictedToken(process.get(), 0, 1, &denyOnly, 0, nullptr, 0, nullptr, restricted.receive());
  FreeSid(administrators);
  ASSERT_TRUE(made);
  platform::UniqueHandle impersonation;
  ASSERT_TRUE(DuplicateToken(restricted.get(), SecurityImpersonation, impersonation.receive()));
  ASSERT_TRUE(SetThreadToken(nullptr, impersonation.get()));
  const bool administratorWhileDenyOnly = IsAdministrator();
  RevertToSelf();
  EXPECT_FALSE(administratorWhileDenyOnly);
  EXPECT_TRUE(IsAdministrator());
}

// Wine's default prefix reports Windows 7 (6.1) to a program without a compatibility manifest.
TEST(WineSystemFacts, OsNameOfDefaultPrefix) { EXPECT_EQ(OsName(), "Windows 7"); }

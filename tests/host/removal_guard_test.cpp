#include <gtest/gtest.h>

#include "engine/removal_guard.h"
#include "platform/headless/system_info_control.h"

using qlx::engine::ProtectedFolders;
using qlx::engine::RemovalRefusal;

namespace {

const std::vector<std::string> kProtected = {"C:\\Windows", "C:\\Windows\\SysWOW64", "C:\\Program Files (x86)",
                                             "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs",
                                             "C:\\Users\\Admin\\Desktop\\"};

}  // namespace

// Refused: empty, relative, macro left, "." or "..", roots, a protected folder in any
// letter case or with trailing backslashes, and any folder above one; the product's own
// folders below them may go.
TEST(RemovalGuardTest, RefusesSystemPlacesAndAllowsProductFolders) {
  const struct {
    const char* path;
    bool refused;
  } cases[] = {
      {"", true},
      {"Program Files\\Qlx", true},
      {"\\Qlx", true},
      {"C:Qlx", true},
      {"C:\\$(IstDirPth)\\Qlx", true},
      {"C:\\Qlx\\..\\Windows", true},
      {"C:\\Qlx\\.\\x", true},
      {"C:\\", true},
      {"c:", true},
      {"D:\\\\", true},
      {"\\\\server\\share", true},
      {"\\\\server\\share\\", true},
      {"\\\\server", true},
      {"c:\\windows\\", true},
      {"C:/Windows/SysWOW64", true},
      {"C:\\PROGRAM FILES (X86)\\\\", true},
      {"C:\\Users\\Admin\\Desktop", true},
      {"C:\\Users\\Admin", true},
      {"C:\\Users", true},
      {"C:\\ProgramData\\Microsoft", true},
      {"C:\\Windows\\SysWOW64\\QLXUninstall.exe", false},
      {"C:\\Program Files (x86)\\QLX\\QLX4.0", false},
      {"C:\\Program Files (x86)\\QLX\\", false},
      {"C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\QLX", false},
      {"C:\\Users\\Admin\\Desktop\\Qlx.lnk", false},
      {"C:\\Program Files (x86)Qlx", false},
      {"\\\\server\\share\\Qlx", false},
      {"D:\\QLX\\软件", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RemovalRefusal(c.path, kProtected).has_value(), c.refused) << c.path;
  }
  EXPECT_EQ(RemovalRefusal("C:\\Users\\Admin", kProtected), "the path holds the protected folder C:\\Users\\Admin\\Desktop\\");
}

// The machine's own folders are gathered: Windows, both system folders, program
// folders, the Start menu and the folder above the user's profile.
TEST(RemovalGuardTest, GathersTheMachinesFolders) {
  namespace headless = qlx::platform::headless;
  headless::ResetSystemInfo();
  headless::SetSpecialFolder(36, "C:\\Windows");
  headless::SetSpecialFolder(40, "C:\\Users\\Admin");
  const auto folders = ProtectedFolders();
  for (const char* path : {"C:\\Windows", "C:\\Windows\\system32", "C:\\Program Files (x86)\\Qlx\\..",
                           "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs", "C:\\Users\\Admin",
                           "C:\\Users"}) {
    EXPECT_TRUE(RemovalRefusal(path, folders)) << path;
  }
  EXPECT_FALSE(RemovalRefusal("C:\\Users\\Admin\\Qlx", folders));
  headless::ResetSystemInfo();
}

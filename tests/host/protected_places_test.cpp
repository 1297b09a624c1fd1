#include <gtest/gtest.h>

#include "engine/protected_places.h"
#include "engine/removal_guard.h"
#include "guarded_machine_fixture.h"
#include "platform/headless/environment_control.h"
#include "platform/headless/known_folders_control.h"
#include "platform/headless/registry_control.h"
#include "platform/headless/system_info_control.h"

using qlx::engine::ProtectedPlaces;
using qlx::engine::RemovalRefusal;

namespace {

class ProtectedPlacesTest : public qlx::testing::GuardedMachineTest {};

}  // namespace

// The machine's own folders are gathered: Windows, both system folders, program
// folders, the Start menu and the folder above the user's profile.
TEST(RemovalGuardTest, GathersTheMachinesFolders) {
  namespace headless = qlx::platform::headless;
  headless::ResetSystemInfo();
  headless::SetSpecialFolder(36, "C:\\Windows");
  headless::SetSpecialFolder(40, "C:\\Users\\Admin");
  const auto folders = ProtectedPlaces();
  for (const char* path : {"C:\\Windows", "C:\\Windows\\system32", "C:\\Program Files (x86)\\Qlx\\..",
                           "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs", "C:\\Users\\Admin",
                           "C:\\Users"}) {
    EXPECT_TRUE(RemovalRefusal(path, folders)) << path;
  }
  EXPECT_FALSE(RemovalRefusal("C:\\Users\\Admin\\Qlx", folders));
  headless::ResetSystemInfo();
}

// The 32-bit program is told only the x86 program folders: the native ones come from
// the environment, Sysnative from the Windows folder, every profile from the profile
// list, and every folder in the profiles folder is kept, a profile never logged in too.
TEST_F(ProtectedPlacesTest, KeepsNativeFoldersAndEveryProfile) {
  const auto places = ProtectedPlaces();
  for (const char* path : {"C:\\Program Files", "C:\\Program Files\\Common Files", "C:\\Program Files (x86)",
                           "C:\\Windows\\Sysnative", "C:\\Users\\张工", "C:\\Users\\Default", "C:\\Users\\新用户",
                           "D:\\Profiles\\李工", "D:\\Profiles"}) {
    EXPECT_TRUE(RemovalRefusal(path, places)) << path;
  }
  for (const char* path : {"C:\\Users\\张工\\AppData\\Roaming\\QLX", "D:\\Profiles\\QLX", "C:\\Program Files\\QLX"}) {
    EXPECT_FALSE(RemovalRefusal(path, places)) << path;
  }
}

// Without the profile list or the native program folders' variables, the folder above
// the user's own profile still keeps every profile in it.
TEST_F(ProtectedPlacesTest, FallsBackToTheFolderAboveTheOwnProfile) {
  qlx::platform::headless::ResetRegistry();
  qlx::platform::headless::ForgetEnvironmentValue("ProgramW6432");
  const auto places = ProtectedPlaces();
  EXPECT_TRUE(RemovalRefusal("C:\\Users\\张工", places));
  EXPECT_TRUE(RemovalRefusal("C:\\Users\\Public", places));
  EXPECT_FALSE(RemovalRefusal("D:\\Profiles\\李工", places)) << "known from the profile list only";
}

// Every known folder of the machine and of each user is kept with the folders above it:
// the running user's from the shell, the same folders inside every other profile, and
// what a loaded hive names for its user (redirected, %USERPROFILE% read as that user's),
// in any letter case of any alphabet. A folder of ours inside one, or a file, may go.
TEST_F(ProtectedPlacesTest, KeepsEveryKnownFolderOfEveryUser) {
  const std::string shellFolders =
      "S-1-5-21-7-7-7-1002\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
  qlx::CreateKey(qlx::RegRoot::Users, shellFolders, "");
  qlx::SetTypedStringValue(qlx::RegRoot::Users, shellFolders, "Personal", {"C:\\Документы", qlx::platform::kRegSz}, "");
  qlx::SetTypedStringValue(qlx::RegRoot::Users, shellFolders, "{374DE290-123F-4565-9164-39C4925E467B}",
                      {"%USERPROFILE%\\下载", qlx::platform::kRegExpandSz}, "");
  const auto places = ProtectedPlaces();
  for (const char* path : {"C:\\windows\\Fonts", "C:\\WINDOWS\\resources\\", "C:\\Users\\Public\\Desktop",
                           "C:\\Users\\Admin\\Downloads", "C:\\Users\\Admin\\AppData\\Roaming\\Microsoft",
                           "C:\\Users\\Admin\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup",
                           "D:\\Profiles\\李工\\Documents", "D:\\Profiles\\李工\\music\\", "C:\\документы",
                           "D:\\Profiles\\李工\\下载"}) {
    EXPECT_TRUE(RemovalRefusal(path, places)) << path;
  }
  for (const char* path : {"C:\\Windows\\QLX", "C:\\Windows\\Fonts\\QLX.ttf", "C:\\Users\\Admin\\AppData\\Roaming\\QLX",
                           "D:\\Profiles\\李工\\Documents\\QLX", "C:\\Документы\\QLX"}) {
    EXPECT_FALSE(RemovalRefusal(path, places)) << path;
  }
}

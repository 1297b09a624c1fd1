#include <gtest/gtest.h>

#include "engine/protected_places.h"
#include "engine/removal_guard.h"
#include "guarded_machine_fixture.h"
#include "platform/headless/environment_control.h"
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

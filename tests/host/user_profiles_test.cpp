/*
 * Checks which user profiles count as offline, and which hive names count as users, against a
 * simulated machine. Each test starts from the fixture's fresh SetUp; the first then writes
 * profile entries and hive files through ListProfile and compares the whole result of OfflineUsers
 * with a fixed list. The name checks need no registry data.
 */
#include <gtest/gtest.h>

#include "foundation/registry_ops.h"
#include "foundation/user_profiles.h"
#include "headless_machine_fixture.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/registry_control.h"
#include "registry_fixture.h"

using namespace qlx;
namespace headless = qlx::platform::headless;
using platform::RegRoot;
using platform::RegView;
using qlx::testing::PutRegString;

namespace {

class UserProfilesTest : public qlx::testing::HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    SetWindows64Flag(true);
  }

  // A ProfileList entry; with a hive file unless told otherwise.
  static void ListProfile(const std::string& sid, const std::string& folder, bool withHive = true) {
    PutRegString(RegRoot::LocalMachine, std::string(kProfileListKey) + "\\" + sid, "ProfileImagePath", folder,
                 RegView::Explicit64);
    if (withHive) headless::PlaceHiveFile(folder + "\\NTUSER.DAT");
  }
};

// Only users with a hive file on disk that is not loaded; the system accounts, the
// Default profile, a set-aside ".bak" entry and folders that are no full local path
// are passed over.
TEST_F(UserProfilesTest, OfflineUsersAreTheUnloadedOnesWithAHiveFile) {
  // A value on the list key itself, not a subkey. Entry 1004 below has an ordinary SID and a hive
  // file, so only its folder matching this value rules it out.
  PutRegString(RegRoot::LocalMachine, kProfileListKey, "Default", "C:\\Users\\Default", RegView::Explicit64);
  ListProfile("S-1-5-18", "C:\\Windows\\system32\\config\\systemprofile");
  ListProfile("S-1-5-19", "C:\\Windows\\ServiceProfiles\\LocalService");
  ListProfile("S-1-5-20", "C:\\Windows\\ServiceProfiles\\NetworkService");
  ListProfile(headless::kCurrentUserSid, "C:\\Users\\me");
  // The trailing backslash must not be doubled: the expected path is C:\Users\bob\NTUSER.DAT.
  ListProfile("S-1-5-21-1-2-3-1002", "C:\\Users\\bob\\");
  ListProfile("S-1-5-21-1-2-3-1003", "C:\\Users\\gone", false);
  ListProfile("S-1-5-21-1-2-3-1004", "C:\\Users\\Default");
  ListProfile("S-1-5-21-1-2-3-1005.bak", "C:\\Users\\amy");
  ListProfile("S-1-5-21-1-2-3-1006", "\\\\server\\profiles\\joe");
  ListProfile("S-1-5-21-1-2-3-1007", "C:\\Users\\..\\Windows");
  ListProfile("S-1-5-21-1-2-3-1008", "C:\\Users\\ann");
  // A folder bearing the hive's name must not pass for a hive file, so a bare existence check
  // would wrongly list 1009.
  headless::MakeDirectories("C:\\Users\\dir\\NTUSER.DAT");
  ListProfile("S-1-5-21-1-2-3-1009", "C:\\Users\\dir", false);

  const std::vector<OfflineUser> expected = {{"S-1-5-21-1-2-3-1002", "C:\\Users\\bob\\NTUSER.DAT"},
                                             {"S-1-5-21-1-2-3-1008", "C:\\Users\\ann\\NTUSER.DAT"}};
  // Vector equality also fixes the order: 1002 before 1008.
  EXPECT_EQ(OfflineUsers(), expected);
}

TEST_F(UserProfilesTest, ClassesHivesAreNoUsers) {
  EXPECT_TRUE(IsUserHiveName("S-1-5-21-1-2-3-1002"));
  EXPECT_TRUE(IsUserHiveName(".DEFAULT"));
  EXPECT_FALSE(IsUserHiveName("S-1-5-21-1-2-3-1002_Classes"));
  // The suffix is matched whatever its case.
  EXPECT_FALSE(IsUserHiveName("S-1-5-21-1-2-3-1002_classes"));
  // Windows loads a user's hive under the plain SID, so a mount name equal to it could collide
  // with a logon.
  EXPECT_NE(MountNameFor("S-1-5-21-1-2-3-1002"), "S-1-5-21-1-2-3-1002");
}

}  // namespace

#include "engine/profile_registration.h"

#include <gtest/gtest.h>

#include "profile_fixture.h"

using namespace qlx;
using namespace qlx::engine;
using namespace qlx::testing;
using platform::RegRoot;
namespace headless = qlx::platform::headless;

namespace {

constexpr char kList[] = "ACAD";
constexpr char kFolder[] = "C:\\QLX\\Support";

class ProfileRegistrationTest : public ProfileFixture {};

}  // namespace

// Every profile of every user gets the folder at the end of its list, whatever shape the
// list had; one that already holds it (other case) stays as it is and makes the result
// false, yet the profiles and users after it are still served.
TEST_F(ProfileRegistrationTest, AddSupportPathServesEveryProfile) {
  Put(LeafKey(kFirstUser, kFirstProfile, "General"), kList, "c:\\qlx\\support;D:\\B;");
  Put(LeafKey(kFirstUser, kSecondProfile, "General"), kList, "D:\\A;D:\\B");
  MakeKey(LeafKey(kSecondUser, kFirstProfile, "General"));
  Put(LeafKey(kSecondUser, kSecondProfile, "General"), kList, "D:\\A;");
  MakeKey(LeafKey(kSecondUser, "NoGeneral", "Variables"));

  EXPECT_FALSE(AddSupportPath(RegRoot::Users, kProfilesKey, kList, kFolder, platform::RegView::Explicit64));
  EXPECT_EQ(Stored(LeafKey(kFirstUser, kFirstProfile, "General"), kList), "c:\\qlx\\support;D:\\B;");
  EXPECT_EQ(Stored(LeafKey(kFirstUser, kSecondProfile, "General"), kList), "D:\\A;D:\\B;C:\\QLX\\Support;");
  EXPECT_EQ(Stored(LeafKey(kSecondUser, kFirstProfile, "General"), kList), "C:\\QLX\\Support;");
  EXPECT_EQ(Stored(LeafKey(kSecondUser, kSecondProfile, "General"), kList), "D:\\A;C:\\QLX\\Support;");
  EXPECT_FALSE(platform::OpenRegKey(RegRoot::Users, LeafKey(kSecondUser, "NoGeneral", "General"),
                                    platform::RegView::Default));

  // A folder that differs by a trailing backslash is another folder.
  EXPECT_TRUE(AddSupportPath(RegRoot::Users, kProfilesKey, kList, "C:\\QLX\\Support\\", platform::RegView::Default));
  EXPECT_EQ(Stored(LeafKey(kSecondUser, kFirstProfile, "General"), kList), "C:\\QLX\\Support;C:\\QLX\\Support\\;");
}

// AddTrustPath works on the "Variables" keys. Under HKEY_LOCAL_MACHINE the hive's top
// keys take the users' place, in the view asked for; a missing root path is passed over.
TEST_F(ProfileRegistrationTest, AddTrustPathInTheMachineHiveAndItsView) {
  const std::string profiles = "Autodesk\\AutoCAD\\R22.0\\ACAD-1001:804\\Profiles";
  const std::string key64 = "SOFTWARE\\" + profiles + "\\P\\Variables";
  ASSERT_TRUE(platform::CreateRegKey(RegRoot::LocalMachine, key64, platform::RegView::Explicit64));
  ASSERT_TRUE(platform::CreateRegKey(RegRoot::LocalMachine, key64, platform::RegView::Explicit32));
  EXPECT_TRUE(AddTrustPath(RegRoot::LocalMachine, profiles, "TRUSTEDPATHS", kFolder, platform::RegView::Explicit64));
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, key64, "TRUSTEDPATHS", "Win64"), "C:\\QLX\\Support;");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, key64, "TRUSTEDPATHS", "Win32"), "");
}

// A list stored as REG_EXPAND_SZ stays one, its %variables% as written; a new list is
// REG_SZ.
TEST_F(ProfileRegistrationTest, ExpandableListKeepsItsType) {
  Put(LeafKey(kSecondUser, kFirstProfile, "General"), kList, "%ACADDIR%\\support", platform::kRegExpandSz);
  MakeKey(LeafKey(kSecondUser, kSecondProfile, "General"));
  EXPECT_TRUE(AddSupportPath(RegRoot::Users, kProfilesKey, kList, kFolder, platform::RegView::Default));
  const auto kept = Raw(LeafKey(kSecondUser, kFirstProfile, "General"), kList);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->type, platform::kRegExpandSz);
  EXPECT_EQ(Stored(LeafKey(kSecondUser, kFirstProfile, "General"), kList), "%ACADDIR%\\support;C:\\QLX\\Support;");
  const auto made = Raw(LeafKey(kSecondUser, kSecondProfile, "General"), kList);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->type, platform::kRegSz);
}

// The start-up key is made with its levels; LOADCTRLS is the DWORD 2 and LOADER the
// module, again the same when run twice.
TEST_F(ProfileRegistrationTest, AddStartupPathWritesTheLoaderKey) {
  const std::string key = "SOFTWARE\\Autodesk\\AutoCAD\\R22.0\\ACAD-1001:804\\Applications\\QLX";
  for (int run = 0; run < 2; ++run) {
    EXPECT_FALSE(AddStartupPath(RegRoot::LocalMachine, key, "C:\\QLX\\qlx.arx", platform::RegView::Explicit64));
  }
  const platform::RegKey opened = platform::OpenRegKey(RegRoot::LocalMachine, key, platform::RegView::Explicit64);
  const auto loadCtrls = platform::QueryRegValue(opened, "LOADCTRLS");
  ASSERT_TRUE(loadCtrls);
  EXPECT_EQ(loadCtrls->type, platform::kRegDword);
  EXPECT_EQ(loadCtrls->data, (std::vector<uint8_t>{2, 0, 0, 0}));
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, key, "LOADER", "Win64"), "C:\\QLX\\qlx.arx");
}

// The 2000i layout under HKEY_USERS: its keys in the user's hive, REGPATH still naming
// HKEY_LOCAL_MACHINE.
TEST_F(ProfileRegistrationTest, AddStartupPathFor200iUnderUsers) {
  const std::string release = kSecondUser + "\\Software\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:804";
  EXPECT_FALSE(AddStartupPathFor200i(RegRoot::Users, release, "C:\\QLX\\qlx.arx", platform::RegView::Explicit64, "QLX"));
  const std::string application = release + "\\Applications\\QLX";
  EXPECT_EQ(Raw(application, "LOADCTRLS").value().data, (std::vector<uint8_t>{2, 0, 0, 0}));
  EXPECT_EQ(Stored(application, "REGPATH"),
            "\\\\HKEY_LOCAL_MACHINE\\" + release + "\\AutodeskApps\\QLX");
  EXPECT_EQ(Stored(release + "\\AutodeskApps\\QLX\\Loader", "MODULE"), "C:\\QLX\\qlx.arx");
  EXPECT_EQ(Stored(release + "\\AutodeskApps\\QLX\\Name", "QLX"), "QLX");
}

#include "engine/profile_cleanup.h"

#include <gtest/gtest.h>

#include <vector>

#include "profile_fixture.h"

using namespace qlx;
using namespace qlx::engine;
using namespace qlx::testing;
using platform::RegRoot;
namespace headless = qlx::platform::headless;

namespace {

constexpr char kList[] = "ACAD";
constexpr char kFolder[] = "C:\\QLX\\Support";
constexpr char kPrefix[] = "Group";

class ProfileCleanupTest : public ProfileFixture {
 protected:
  static std::string Menus(const std::string& user, const std::string& profile) {
    return LeafKey(user, profile, "Menus");
  }
  static void PutGroups(const std::string& key, const std::vector<std::string>& groups) {
    MakeKey(key);
    for (size_t i = 0; i < groups.size(); ++i) Put(key, kPrefix + std::to_string(i + 1), groups[i]);
  }
  // Every numbered value present, as "n=text", so a value left past the end shows.
  static std::vector<std::string> Groups(const std::string& key) {
    std::vector<std::string> present;
    for (int n = 1; n <= 51; ++n) {
      const std::string text = Stored(key, kPrefix + std::to_string(n));
      if (text != "<none>") present.push_back(std::to_string(n) + "=" + text);
    }
    return present;
  }
};

}  // namespace

// Every profile of both users loses every occurrence of the folder and its empty
// pieces; a list holding only the folder stays as an empty value; a profile without
// the list, or with an empty one, is left alone; an expandable list stays expandable.
TEST_F(ProfileCleanupTest, DeleteSupportPathCleansEveryProfile) {
  Put(LeafKey(kFirstUser, kFirstProfile, "General"), kList, "C:\\QLX\\Support;;c:\\qlx\\support;D:\\B");
  Put(LeafKey(kFirstUser, kSecondProfile, "General"), kList, "C:\\QLX\\Support;");
  MakeKey(LeafKey(kSecondUser, kFirstProfile, "General"));
  Put(LeafKey(kSecondUser, kSecondProfile, "General"), kList, "%ACADDIR%\\support;C:\\QLX\\Support\\;C:\\QLX\\Support",
      platform::kRegExpandSz);
  Put(LeafKey(kSecondUser, "Empty", "General"), kList, "");

  EXPECT_TRUE(DeleteSupportPath(RegRoot::Users, kProfilesKey, kList, kFolder, platform::RegView::Explicit64));
  EXPECT_EQ(Stored(LeafKey(kFirstUser, kFirstProfile, "General"), kList), "D:\\B;");
  EXPECT_EQ(Stored(LeafKey(kFirstUser, kSecondProfile, "General"), kList), "");
  EXPECT_EQ(Stored(LeafKey(kSecondUser, kFirstProfile, "General"), kList), "<none>");
  EXPECT_EQ(Stored(LeafKey(kSecondUser, kSecondProfile, "General"), kList), "%ACADDIR%\\support;C:\\QLX\\Support\\;");
  EXPECT_EQ(Raw(LeafKey(kSecondUser, kSecondProfile, "General"), kList).value().type, platform::kRegExpandSz);
  EXPECT_EQ(Raw(LeafKey(kSecondUser, "Empty", "General"), kList).value().data.size(), 2u);
}

// DeleteTrustPath works on the "Variables" keys only.
TEST_F(ProfileCleanupTest, DeleteTrustPathUsesVariables) {
  Put(LeafKey(kSecondUser, kFirstProfile, "Variables"), kList, "C:\\QLX\\Support;D:\\T;");
  Put(LeafKey(kSecondUser, kFirstProfile, "General"), kList, "C:\\QLX\\Support;");
  EXPECT_TRUE(DeleteTrustPath(RegRoot::Users, kProfilesKey, kList, kFolder, platform::RegView::Default));
  EXPECT_EQ(Stored(LeafKey(kSecondUser, kFirstProfile, "Variables"), kList), "D:\\T;");
  EXPECT_EQ(Stored(LeafKey(kSecondUser, kFirstProfile, "General"), kList), "C:\\QLX\\Support;");
}

// The first matching group goes (ignoring case, cut at a NUL) and the later ones move
// up without a gap; no match and an empty group name change nothing.
TEST_F(ProfileCleanupTest, DeleteMenuGroupTakesOutTheFirstMatch) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    std::string group;
    std::vector<std::string> after;
  };
  const std::string nulTail("QLX\0old", 7);
  const std::vector<Case> cases = {
      {"middle", {"ACAD", "QLX", "EXPRESS"}, "qlx", {"1=ACAD", "2=EXPRESS"}},
      {"last", {"ACAD", "EXPRESS", "QLX"}, "QLX", {"1=ACAD", "2=EXPRESS"}},
      {"first of two", {"ACAD", "QLX", "EXPRESS", "QLX", "LAST"}, "QLX", {"1=ACAD", "2=EXPRESS", "3=QLX", "4=LAST"}},
      {"text cut at NUL", {"ACAD", nulTail}, "QLX", {"1=ACAD"}},
      {"no match", {"ACAD", "QLX2"}, "QLX", {"1=ACAD", "2=QLX2"}},
      {"empty group name", {"ACAD", "QLX"}, "", {"1=ACAD", "2=QLX"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    headless::ResetRegistry();
    PutGroups(Menus(kSecondUser, kFirstProfile), c.before);
    EXPECT_TRUE(DeleteMenuGroup(RegRoot::Users, kProfilesKey, kPrefix, c.group, platform::RegView::Explicit64));
    EXPECT_EQ(Groups(Menus(kSecondUser, kFirstProfile)), c.after);
  }
}

// The list is read up to the first empty entry; a profile without any group is passed
// over, and the profiles after it, of that user and the next, lose the group too.
TEST_F(ProfileCleanupTest, DeleteMenuGroupVisitsEveryProfile) {
  PutGroups(Menus(kFirstUser, kFirstProfile), {"", "QLX"});
  PutGroups(Menus(kFirstUser, kSecondProfile), {"ACAD", "QLX"});
  PutGroups(Menus(kSecondUser, kFirstProfile), {"QLX", "", "ACAD"});
  PutGroups(Menus(kSecondUser, kSecondProfile), {"QLX"});
  EXPECT_TRUE(DeleteMenuGroup(RegRoot::Users, kProfilesKey, kPrefix, "QLX", platform::RegView::Default));
  EXPECT_EQ(Groups(Menus(kFirstUser, kFirstProfile)), (std::vector<std::string>{"1=", "2=QLX"}));
  EXPECT_EQ(Groups(Menus(kFirstUser, kSecondProfile)), std::vector<std::string>{"1=ACAD"});
  EXPECT_EQ(Groups(Menus(kSecondUser, kFirstProfile)), (std::vector<std::string>{"2=", "3=ACAD"}));
  EXPECT_EQ(Groups(Menus(kSecondUser, kSecondProfile)), std::vector<std::string>{});
}

// The start-up key goes with its values unless it has sub-keys; the key of an AutoCAD
// that is gone leaves nothing behind.
TEST_F(ProfileCleanupTest, DeleteStartupPathDeletesALeafKeyOnly) {
  const std::string app = "SOFTWARE\\Autodesk\\AutoCAD\\R22.0\\ACAD-1001:804\\Applications\\QLX";
  ASSERT_TRUE(platform::CreateRegKey(RegRoot::LocalMachine, app + "\\Sub", platform::RegView::Explicit64));
  SetStringValue(RegRoot::LocalMachine, app, "LOADER", "C:\\QLX\\qlx.arx", "Win64");
  EXPECT_FALSE(DeleteStartupPath(RegRoot::LocalMachine, app, platform::RegView::Explicit64));
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, app, "LOADER", "Win64"), "C:\\QLX\\qlx.arx");
  DeleteStartupPath(RegRoot::LocalMachine, app + "\\Sub", platform::RegView::Explicit64);
  DeleteStartupPath(RegRoot::LocalMachine, app, platform::RegView::Explicit64);
  EXPECT_FALSE(platform::OpenRegKey(RegRoot::LocalMachine, app, platform::RegView::Explicit64));

  const std::string before = headless::DumpRegistry();
  DeleteStartupPath(RegRoot::LocalMachine, "SOFTWARE\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:804\\Applications\\QLX", platform::RegView::Explicit32);
  DeleteStartupPath(RegRoot::Users, kSecondUser + "\\Software\\Autodesk\\AutoCAD\\R15.0\\ACAD-1:804", platform::RegView::Default);
  EXPECT_EQ(headless::DumpRegistry(), before);
}

// GetTrueStr keeps the text before its first NUL.
TEST(GetTrueStr, CutsAtTheFirstNul) {
  EXPECT_EQ(engine::GetTrueStr(std::string("QLX\0x\0y", 7)), "QLX");
  EXPECT_EQ(engine::GetTrueStr(std::string("\0x", 2)), "");
  EXPECT_EQ(engine::GetTrueStr("QLX"), "QLX");
}

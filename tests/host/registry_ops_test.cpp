#include "foundation/registry_ops.h"

#include <gtest/gtest.h>

#include "platform/headless/registry_control.h"
#include "headless_machine_fixture.h"
#include "registry_fixture.h"

using namespace qlx;
using platform::RegView;
namespace headless = qlx::platform::headless;

namespace {

class RegistryOpsTest : public qlx::testing::HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    SetWindows64Flag(true);
  }
  void TearDown() override {
    SetWindows64Flag(false);
    HeadlessMachineTest::TearDown();
  }

  static void MakeKey(RegRoot root, const std::string& path, RegView view) {
    ASSERT_TRUE(platform::CreateRegKey(root, path, view)) << path;
  }
  static bool KeyExists(RegRoot root, const std::string& path, RegView view) {
    return static_cast<bool>(platform::OpenRegKey(root, path, view));
  }
  static std::optional<platform::RegValue> RawValue(RegRoot root, const std::string& path, const std::string& name,
                                                    RegView view) {
    return platform::QueryRegValue(platform::OpenRegKey(root, path, view), name);
  }
};

constexpr char kKey[] = "SOFTWARE\\Qlx\\Product";

// "Win32" reaches the 32-bit view, any other non-empty text the 64-bit view, and "" the
// default view, which is the 32-bit one on 64-bit Windows.
TEST_F(RegistryOpsTest, ViewTextSelectsTheView) {
  MakeKey(RegRoot::LocalMachine, kKey, RegView::Explicit32);
  MakeKey(RegRoot::LocalMachine, kKey, RegView::Explicit64);
  SetStringValue(RegRoot::LocalMachine, kKey, "v", "32", "Win32");
  SetStringValue(RegRoot::LocalMachine, kKey, "v", "64", "Win64");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "v", "Win32"), "32");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "v", ""), "32");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "v", "Win64"), "64");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "v", "anything"), "64");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "v", "win32"), "64") << "the view text is case-sensitive";
}

// With the 64-bit Windows flag false, "Win32" and "Win64" behave like "".
TEST_F(RegistryOpsTest, ViewIgnoredWhileFlagIsFalse) {
  SetWindows64Flag(false);
  headless::SetMachineIs64Bit(false);
  MakeKey(RegRoot::LocalMachine, kKey, RegView::Default);
  SetStringValue(RegRoot::LocalMachine, kKey, "v", "one", "Win64");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "v", "Win32"), "one");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "v", ""), "one");
  // A 64-bit process on 64-bit Windows with the flag unset still lands in the 32-bit view.
  headless::ResetRegistry();
  MakeKey(RegRoot::LocalMachine, kKey, RegView::Explicit32);
  SetStringValue(RegRoot::LocalMachine, kKey, "v", "default", "Win64");
  EXPECT_TRUE(RawValue(RegRoot::LocalMachine, kKey, "v", RegView::Explicit32));
}

// Under HKEY_USERS the view is dropped: the default view opens the key even where an
// explicit view would need write access the user lacks.
TEST_F(RegistryOpsTest, UsersRootIgnoresTheView) {
  const std::string key = std::string(headless::kCurrentUserSid) + "\\Software\\Qlx";
  MakeKey(RegRoot::Users, key, RegView::Default);
  SetStringValue(RegRoot::Users, key, "v", "x", "Win64");
  headless::DenyRegistryAccess(RegRoot::Users, key, RegView::Default, headless::RegDenial::Write);
  EXPECT_EQ(GetStringValue(RegRoot::Users, key, "v", "Win64"), "x");
  // The same denial under HKLM in an explicit view makes even a read fail.
  MakeKey(RegRoot::LocalMachine, kKey, RegView::Explicit64);
  SetStringValue(RegRoot::LocalMachine, kKey, "v", "x", "Win64");
  headless::DenyRegistryAccess(RegRoot::LocalMachine, kKey, RegView::Explicit64, headless::RegDenial::Write);
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "v", "Win64"), "");
}

// The empty text is stored as REG_SZ without data and reads back as "".
TEST_F(RegistryOpsTest, EmptyTextIsZeroLengthString) {
  MakeKey(RegRoot::LocalMachine, kKey, RegView::Default);
  SetStringValue(RegRoot::LocalMachine, kKey, "empty", "", "");
  auto raw = RawValue(RegRoot::LocalMachine, kKey, "empty", RegView::Default);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->type, platform::kRegSz);
  EXPECT_TRUE(raw->data.empty());
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "empty", ""), "");
}

// Text is stored with one terminator and read back without it, Chinese included.
TEST_F(RegistryOpsTest, StringRoundTrip) {
  MakeKey(RegRoot::LocalMachine, kKey, RegView::Default);
  SetStringValue(RegRoot::LocalMachine, kKey, "InstallPath", "C:\\产品", "");
  auto raw = RawValue(RegRoot::LocalMachine, kKey, "InstallPath", RegView::Default);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->data.size(), (5u + 1u) * 2u);
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "installpath", ""), "C:\\产品");
}

// The typed read keeps an expandable string's %variables% and its type; the typed write
// stores the type it is given. Any other value, or none, reads as REG_SZ.
TEST_F(RegistryOpsTest, TypedStringKeepsExpandableType) {
  MakeKey(RegRoot::LocalMachine, kKey, RegView::Explicit64);
  SetTypedStringValue(RegRoot::LocalMachine, kKey, "list", {"%ProgramFiles%\\A;", platform::kRegExpandSz}, "Win64");
  auto raw = RawValue(RegRoot::LocalMachine, kKey, "list", RegView::Explicit64);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->type, platform::kRegExpandSz);
  const TypedString read = GetTypedStringValue(RegRoot::LocalMachine, kKey, "list", "Win64");
  EXPECT_EQ(read.text, "%ProgramFiles%\\A;");
  EXPECT_EQ(read.type, platform::kRegExpandSz);
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "list", "Win64"), "%ProgramFiles%\\A;");
  SetDwordValue(RegRoot::LocalMachine, kKey, "n", 0x41, "Win64");
  EXPECT_EQ(GetTypedStringValue(RegRoot::LocalMachine, kKey, "n", "Win64").type, platform::kRegSz);
  EXPECT_EQ(GetTypedStringValue(RegRoot::LocalMachine, kKey, "missing", "Win64").type, platform::kRegSz);
}

// Reads give "" for a missing value, a missing key and an empty key path; the data
// type is not examined (a DWORD reads as its bytes up to the first zero).
TEST_F(RegistryOpsTest, ReadsOfWhatIsNotThere) {
  MakeKey(RegRoot::LocalMachine, kKey, RegView::Default);
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "missing", ""), "");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, "SOFTWARE\\Nowhere", "v", ""), "");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, "", "v", ""), "");
  SetDwordValue(RegRoot::LocalMachine, kKey, "n", 0x41, "");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "n", ""), "A");
}

// Value writers never create keys; CreateKey does, every level, and gives the handle.
TEST_F(RegistryOpsTest, WritersNeedAnExistingKey) {
  SetStringValue(RegRoot::LocalMachine, kKey, "v", "x", "Win64");
  SetDwordValue(RegRoot::LocalMachine, kKey, "n", 1, "Win64");
  EXPECT_FALSE(KeyExists(RegRoot::LocalMachine, kKey, RegView::Explicit64));
  EXPECT_FALSE(CreateKey(RegRoot::LocalMachine, "", "Win64"));
  EXPECT_TRUE(CreateKey(RegRoot::LocalMachine, kKey, "Win64"));
  SetDwordValue(RegRoot::LocalMachine, kKey, "LOADCTRLS", 2, "Win64");
  auto raw = RawValue(RegRoot::LocalMachine, kKey, "LOADCTRLS", RegView::Explicit64);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->type, platform::kRegDword);
  EXPECT_EQ(raw->data, (std::vector<uint8_t>{2, 0, 0, 0}));
}

// EnumSubKeys: true and empty for a leaf, false for a missing key, the root itself for
// an empty path, and the sub-keys of the view it was asked for.
TEST_F(RegistryOpsTest, EnumSubKeys) {
  std::vector<std::string> names{"stale"};
  MakeKey(RegRoot::LocalMachine, kKey, RegView::Default);
  EXPECT_TRUE(EnumSubKeys(RegRoot::LocalMachine, kKey, names, ""));
  EXPECT_TRUE(names.empty());
  names = {"stale"};
  EXPECT_FALSE(EnumSubKeys(RegRoot::LocalMachine, "SOFTWARE\\Nowhere", names, ""));
  EXPECT_TRUE(names.empty());
  MakeKey(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\b64", RegView::Explicit64);
  EXPECT_TRUE(EnumSubKeys(RegRoot::LocalMachine, "SOFTWARE\\Qlx", names, "Win64"));
  EXPECT_EQ(names, std::vector<std::string>{"b64"});
  EXPECT_TRUE(EnumSubKeys(RegRoot::LocalMachine, "SOFTWARE\\Qlx", names, "Win32"));
  EXPECT_EQ(names, std::vector<std::string>{"Product"});
  EXPECT_TRUE(EnumSubKeys(RegRoot::Users, "", names, "Win64"));
  EXPECT_EQ(names, (std::vector<std::string>{".DEFAULT", headless::kCurrentUserSid}));
}

// DeleteKey leaves a key with sub-keys; a missing key is nothing to do, no level of it
// is created.
TEST_F(RegistryOpsTest, DeleteKey) {
  MakeKey(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Parent\\Child", RegView::Default);
  DeleteKey(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Parent", "");
  EXPECT_TRUE(KeyExists(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Parent", RegView::Default));
  DeleteKey(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Parent\\Child", "");
  EXPECT_FALSE(KeyExists(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Parent\\Child", RegView::Default));

  const std::string before = headless::DumpRegistry();
  DeleteKey(RegRoot::LocalMachine, "SOFTWARE\\New\\Level\\Leaf", "Win64");
  DeleteKey(RegRoot::Users, std::string(headless::kCurrentUserSid) + "\\Software\\Gone", "");
  EXPECT_EQ(headless::DumpRegistry(), before);
}

// DeleteValue removes the value, in any letter case; under a missing key it creates
// nothing.
TEST_F(RegistryOpsTest, DeleteValue) {
  MakeKey(RegRoot::LocalMachine, kKey, RegView::Default);
  SetStringValue(RegRoot::LocalMachine, kKey, "v", "x", "");
  DeleteValue(RegRoot::LocalMachine, kKey, "V", "");
  EXPECT_FALSE(RawValue(RegRoot::LocalMachine, kKey, "v", RegView::Default));
  DeleteValue(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Absent", "v", "");
  DeleteValue(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Absent", "v", "Win64");
  EXPECT_FALSE(KeyExists(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Absent", RegView::Default));
  EXPECT_FALSE(KeyExists(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Absent", RegView::Explicit64));
}

// CountSubKeys counts in the view asked for; a missing key counts 0.
TEST_F(RegistryOpsTest, CountSubKeys) {
  for (const char* name : {"a", "b", "c"}) MakeKey(RegRoot::LocalMachine, std::string(kKey) + "\\" + name, RegView::Default);
  EXPECT_EQ(CountSubKeys(RegRoot::LocalMachine, kKey, ""), 3);
  EXPECT_EQ(CountSubKeys(RegRoot::LocalMachine, kKey, "Win64"), 0);
  EXPECT_EQ(CountSubKeys(RegRoot::LocalMachine, "SOFTWARE\\Nowhere", ""), 0);
}

// TrimAtNul keeps the text before the first NUL.
TEST(TrimAtNul, CutsAtFirstNul) {
  EXPECT_EQ(TrimAtNul(std::string("ab\0cd", 5)), "ab");
  EXPECT_EQ(TrimAtNul("abc"), "abc");
  EXPECT_EQ(TrimAtNul(std::string("\0x", 2)), "");
  EXPECT_EQ(TrimAtNul(std::string(40000, 'x')).size(), 40000u);
}

// Within a scope each value is read once and each key opened once: later reads give
// what the first found, after the value changed or the key became unreachable, a
// missing one stays missing, and a change of ours makes reads look again. The scope's
// end ends the reuse.
TEST_F(RegistryOpsTest, ReadScopeReusesReadsUntilAChange) {
  constexpr char kNewKey[] = "SOFTWARE\\Qlx\\New";
  qlx::testing::PutRegString(RegRoot::LocalMachine, kKey, "v", "one", RegView::Explicit64);
  qlx::testing::PutRegString(RegRoot::LocalMachine, kKey, "w", "first", RegView::Explicit64);
  {
    const RegistryReadScope scope;
    EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "v", "Win64"), "one");
    EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kNewKey, "n", "Win64"), "");
    qlx::testing::PutRegString(RegRoot::LocalMachine, kKey, "v", "two", RegView::Explicit64);
    headless::DenyRegistryAccess(RegRoot::LocalMachine, kKey, RegView::Explicit64, headless::RegDenial::All);
    ASSERT_TRUE(platform::CreateRegKey(RegRoot::LocalMachine, kNewKey, RegView::Explicit64));
    EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "v", "Win64"), "one");
    EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "w", "Win64"), "first") << "through the open key";
    EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kNewKey, "n", "Win64"), "");

    SetStringValue(RegRoot::LocalMachine, kNewKey, "n", "made", "Win64");
    EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kNewKey, "n", "Win64"), "made");
    EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "v", "Win64"), "");
  }
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, kKey, "v", "Win64"), "");
}

}  // namespace

// What the in-memory registry adds to the shared conformance cases: the rules a
// 64-bit Windows has that Wine shows differently, the 32-bit machine, and the hooks.
#include <gtest/gtest.h>

#include "platform/headless/registry_control.h"
#include "platform/registry.h"
#include "headless_machine_fixture.h"

using namespace qlx::platform;
namespace headless = qlx::platform::headless;

namespace {

class HeadlessRegistryTest : public qlx::testing::HeadlessMachineTest {
 protected:
  static bool Exists(RegRoot root, const std::string& path, RegView view) {
    return static_cast<bool>(OpenRegKey(root, path, view));
  }
};

// Under SOFTWARE\Classes the 32-bit view shares file types and redirects the COM keys,
// as Windows 7 and later do; HKEY_CLASSES_ROOT is the machine's Classes key.
TEST_F(HeadlessRegistryTest, ClassesShareFileTypesAndRedirectComKeys) {
  ASSERT_TRUE(CreateRegKey(RegRoot::ClassesRoot, ".qlx\\Shell", RegView::Default));
  EXPECT_TRUE(Exists(RegRoot::LocalMachine, "SOFTWARE\\Classes\\.qlx\\Shell", RegView::Explicit64));
  ASSERT_TRUE(CreateRegKey(RegRoot::ClassesRoot, "CLSID\\{1}", RegView::Explicit32));
  EXPECT_FALSE(Exists(RegRoot::ClassesRoot, "CLSID\\{1}", RegView::Explicit64));
  EXPECT_TRUE(Exists(RegRoot::LocalMachine, "SOFTWARE\\Classes\\WOW6432Node\\CLSID\\{1}", RegView::Explicit64));
}

// HKEY_CURRENT_USER is the current user's hive under HKEY_USERS.
TEST_F(HeadlessRegistryTest, CurrentUserIsAHiveOfUsers) {
  ASSERT_TRUE(CreateRegKey(RegRoot::CurrentUser, "Software\\Qlx", RegView::Default));
  EXPECT_TRUE(Exists(RegRoot::Users, std::string(headless::kCurrentUserSid) + "\\Software\\Qlx", RegView::Explicit32));
}

// A 32-bit machine has one view: every view reaches the same key, and there is no
// WOW6432Node.
TEST_F(HeadlessRegistryTest, ThirtyTwoBitMachineHasOneView) {
  headless::SetMachineIs64Bit(false);
  ASSERT_TRUE(CreateRegKey(RegRoot::LocalMachine, "SOFTWARE\\Qlx", RegView::Explicit64));
  EXPECT_TRUE(Exists(RegRoot::LocalMachine, "SOFTWARE\\Qlx", RegView::Explicit32));
  EXPECT_TRUE(Exists(RegRoot::LocalMachine, "SOFTWARE\\Qlx", RegView::Default));
  EXPECT_FALSE(Exists(RegRoot::LocalMachine, "SOFTWARE\\WOW6432Node", RegView::Explicit64));
}

// A write denial leaves the key and those below it readable in the default view only,
// read-only; no key can be made or deleted there.
TEST_F(HeadlessRegistryTest, WriteDenial) {
  RegKey setup = CreateRegKey(RegRoot::LocalMachine, "SOFTWARE\\Locked\\Inner", RegView::Explicit32);
  ASSERT_TRUE(SetRegValue(setup, "v", RegValue{kRegSz, {'x', 0, 0, 0}}));
  headless::DenyRegistryAccess(RegRoot::LocalMachine, "SOFTWARE\\Locked", RegView::Explicit32, headless::RegDenial::Write);
  EXPECT_FALSE(Exists(RegRoot::LocalMachine, "SOFTWARE\\Locked\\Inner", RegView::Explicit32));
  RegKey readOnly = OpenRegKey(RegRoot::LocalMachine, "SOFTWARE\\Locked\\Inner", RegView::Default);
  ASSERT_TRUE(readOnly);
  EXPECT_TRUE(QueryRegValue(readOnly, "v"));
  EXPECT_FALSE(SetRegValue(readOnly, "v", RegValue{kRegSz, {}}));
  EXPECT_FALSE(DeleteRegValue(readOnly, "v"));
  EXPECT_FALSE(CreateRegKey(RegRoot::LocalMachine, "SOFTWARE\\Locked\\New", RegView::Default));
  EXPECT_FALSE(DeleteRegKey(RegRoot::LocalMachine, "SOFTWARE\\Locked\\Inner", RegView::Default));
  EXPECT_TRUE(CreateRegKey(RegRoot::LocalMachine, "SOFTWARE\\Locked\\Inner", RegView::Explicit64))
      << "the 64-bit view is another key";
}

// A full denial shuts the key in every view, for reading too.
TEST_F(HeadlessRegistryTest, FullDenial) {
  ASSERT_TRUE(CreateRegKey(RegRoot::LocalMachine, "SOFTWARE\\Shut", RegView::Default));
  headless::DenyRegistryAccess(RegRoot::LocalMachine, "SOFTWARE\\Shut", RegView::Default, headless::RegDenial::All);
  EXPECT_FALSE(Exists(RegRoot::LocalMachine, "SOFTWARE\\Shut", RegView::Default));
  EXPECT_FALSE(CreateRegKey(RegRoot::LocalMachine, "SOFTWARE\\Shut", RegView::Default));
  headless::ResetRegistry();
  EXPECT_TRUE(CreateRegKey(RegRoot::LocalMachine, "SOFTWARE\\Shut", RegView::Default)) << "a reset lifts denials";
}

// Paths with a leading backslash, an empty level or a name over 255 characters are
// refused; one trailing backslash is accepted.
TEST_F(HeadlessRegistryTest, InvalidPaths) {
  EXPECT_FALSE(CreateRegKey(RegRoot::CurrentUser, "\\Software\\X", RegView::Default));
  EXPECT_FALSE(CreateRegKey(RegRoot::CurrentUser, "Software\\" + std::string(256, 'n'), RegView::Default));
  EXPECT_TRUE(CreateRegKey(RegRoot::CurrentUser, "Software\\" + std::string(255, 'n'), RegView::Default));
  EXPECT_TRUE(CreateRegKey(RegRoot::CurrentUser, "Software\\T\\", RegView::Default));
  EXPECT_TRUE(Exists(RegRoot::CurrentUser, "Software\\T", RegView::Default));
}

// A restore brings back the saved registry whatever came after the save, as often as it
// is restored: the snapshot shares no key with the registry.
TEST_F(HeadlessRegistryTest, SnapshotRestoresTheSavedRegistry) {
  RegKey qlx = CreateRegKey(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Inner", RegView::Explicit32);
  ASSERT_TRUE(SetRegValue(qlx, "Version", RegValue{kRegSz, {'1', 0, 0, 0}}));
  const std::string saved = headless::DumpRegistry();
  const auto snapshot = headless::SaveRegistry();
  for (int run = 0; run < 2; ++run) {
    RegKey opened = OpenRegKey(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Inner", RegView::Explicit32);
    ASSERT_TRUE(SetRegValue(opened, "Version", RegValue{kRegSz, {'2', 0, 0, 0}}));
    ASSERT_TRUE(CreateRegKey(RegRoot::Users, ".DEFAULT\\Software\\New", RegView::Default));
    ASSERT_TRUE(DeleteRegKey(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Inner", RegView::Explicit32));
    headless::DenyRegistryAccess(RegRoot::LocalMachine, "SOFTWARE\\Qlx", RegView::Default, headless::RegDenial::All);
    headless::SetMachineIs64Bit(false);
    headless::RestoreRegistry(*snapshot);
    EXPECT_EQ(headless::DumpRegistry(), saved) << "run " << run;
    EXPECT_TRUE(Exists(RegRoot::LocalMachine, "SOFTWARE\\Qlx\\Inner", RegView::Explicit32)) << "no denial stays";
    EXPECT_FALSE(Exists(RegRoot::LocalMachine, "SOFTWARE\\Qlx", RegView::Explicit64)) << "two views again";
  }
}

// The dump lists keys by full path with their values, for failure messages.
TEST_F(HeadlessRegistryTest, DumpShowsKeysAndValues) {
  RegKey key = CreateRegKey(RegRoot::LocalMachine, "SOFTWARE\\Qlx", RegView::Explicit64);
  SetRegValue(key, "Version", RegValue{kRegSz, {'2', 0, 0, 0}});
  SetRegValue(key, "LOADCTRLS", RegValue{kRegDword, {2, 0, 0, 0}});
  SetRegValue(key, "", RegValue{kRegBinary, {0xAB}});
  const std::string dump = headless::DumpRegistry();
  EXPECT_NE(dump.find("HKEY_LOCAL_MACHINE\\SOFTWARE\\Qlx\n"
                      "  \"Version\" = sz:\"2\"\n"
                      "  \"LOADCTRLS\" = dword:2\n"
                      "  @ = hex(3):ab\n"),
            std::string::npos)
      << dump;
}

}  // namespace

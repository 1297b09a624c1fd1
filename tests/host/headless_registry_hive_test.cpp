#include <gtest/gtest.h>

#include "foundation/registry_ops.h"
#include "headless_machine_fixture.h"
#include "platform/file_system.h"
#include "platform/headless/registry_control.h"
#include "platform/registry_hive.h"

using namespace qlx;
namespace headless = qlx::platform::headless;
using platform::RegRoot;
using platform::RegView;

namespace {

const std::string kHive = "C:\\Users\\bob\\NTUSER.DAT";

class HeadlessRegistryHiveTest : public qlx::testing::HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    headless::PlaceHiveFile(kHive);
  }
};

// Nothing mounts before the privileges are enabled, and an unmount needs them too.
TEST_F(HeadlessRegistryHiveTest, PrivilegesComeFirst) {
  EXPECT_EQ(platform::LoadUserHive("Bob", kHive), 1314u);
  EXPECT_FALSE(platform::OpenRegKey(RegRoot::Users, "Bob", RegView::Default));
  ASSERT_TRUE(platform::EnableHivePrivileges());
  EXPECT_EQ(platform::LoadUserHive("Bob", kHive), 0u);
  EXPECT_TRUE(platform::OpenRegKey(RegRoot::Users, "Bob", RegView::Default));
  EXPECT_EQ(headless::MountedHives(), std::vector<std::string>{"Bob"});

  headless::WithholdHivePrivileges();
  EXPECT_FALSE(platform::EnableHivePrivileges());
  EXPECT_EQ(platform::UnloadUserHive("Bob"), 1314u);
}

// What was written while mounted is in the file after the unmount, as on Windows.
TEST_F(HeadlessRegistryHiveTest, ChangesStayInTheFile) {
  ASSERT_TRUE(platform::EnableHivePrivileges());
  ASSERT_EQ(platform::LoadUserHive("Bob", kHive), 0u);
  CreateKey(RegRoot::Users, "Bob\\Software", RegView::Default);
  SetStringValue(RegRoot::Users, "Bob\\Software", "Kept", "yes", RegView::Default);
  ASSERT_EQ(platform::UnloadUserHive("Bob"), 0u);
  EXPECT_FALSE(platform::OpenRegKey(RegRoot::Users, "Bob", RegView::Default));
  EXPECT_TRUE(headless::MountedHives().empty());
  ASSERT_EQ(platform::LoadUserHive("Again", kHive), 0u);
  EXPECT_EQ(GetStringValue(RegRoot::Users, "Again\\Software", "Kept", RegView::Default), "yes");
}

// Refusals: a missing file (never created), a file held open or mounted already, a
// name that is taken, and an unmount of what is not mounted.
TEST_F(HeadlessRegistryHiveTest, Refusals) {
  ASSERT_TRUE(platform::EnableHivePrivileges());
  EXPECT_EQ(platform::LoadUserHive("Eve", "C:\\Users\\eve\\NTUSER.DAT"), 2u);
  EXPECT_FALSE(platform::PathExists("C:\\Users\\eve\\NTUSER.DAT"));

  ASSERT_EQ(platform::LoadUserHive("Bob", kHive), 0u);
  EXPECT_EQ(platform::LoadUserHive("Bob2", kHive), 32u);
  headless::PlaceHiveFile("C:\\Users\\amy\\NTUSER.DAT");
  EXPECT_EQ(platform::LoadUserHive("Bob", "C:\\Users\\amy\\NTUSER.DAT"), 183u);
  headless::HoldHiveFile("C:\\Users\\amy\\NTUSER.DAT");
  EXPECT_EQ(platform::LoadUserHive("Amy", "C:\\Users\\amy\\NTUSER.DAT"), 32u);
  EXPECT_NE(platform::UnloadUserHive("Nobody"), 0u);
  EXPECT_EQ(headless::MountedHives(), std::vector<std::string>{"Bob"});
}

}  // namespace

// The registry operations of both programs on the in-memory registry (host) and on the
// real one (Wine), 64-bit Windows flag set: the view texts reach the same keys, and the
// deleting operations leave the same traces.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/registry_ops.h"

using namespace qlx;

namespace {

constexpr char kBase[] = "SOFTWARE\\QlxOpsConformance";

class RegistryOpsConformance : public ::testing::Test {
 protected:
  void SetUp() override {
    savedFlag_ = Windows64Flag();
    SetWindows64Flag(true);
    Clean();
  }
  void TearDown() override {
    Clean();
    SetWindows64Flag(savedFlag_);
  }
  static void Clean() {
    for (const char* view : {"Win32", "Win64"}) {
      for (const char* leaf : {"\\Key", "\\Made\\Leaf", "\\Made", "\\Absent", ""}) {
        DeleteKey(RegRoot::LocalMachine, std::string(kBase) + leaf, view);
      }
    }
  }

 private:
  bool savedFlag_ = false;
};

// "Win32" and "" reach the 32-bit view, "Win64" the 64-bit one.
TEST_F(RegistryOpsConformance, ViewTexts) {
  const std::string key = std::string(kBase) + "\\Key";
  platform::CreateRegKey(RegRoot::LocalMachine, key, platform::RegView::Explicit32);
  CreateKey(RegRoot::LocalMachine, key, "Win64");
  SetStringValue(RegRoot::LocalMachine, key, "v", "thirty-two", "Win32");
  SetStringValue(RegRoot::LocalMachine, key, "v", "sixty-four", "Win64");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, key, "v", ""), "thirty-two");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, key, "v", "Win32"), "thirty-two");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, key, "v", "Win64"), "sixty-four");
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, "SOFTWARE\\WOW6432Node\\QlxOpsConformance\\Key", "v", "Win64"),
            "thirty-two");
}

// DeleteKey of a missing key leaves its parents made; DeleteValue under a missing key
// leaves that key made; a key with sub-keys survives DeleteKey.
TEST_F(RegistryOpsConformance, DeletionTraces) {
  DeleteKey(RegRoot::LocalMachine, std::string(kBase) + "\\Made\\Leaf", "Win64");
  std::vector<std::string> names;
  EXPECT_TRUE(EnumSubKeys(RegRoot::LocalMachine, std::string(kBase) + "\\Made", names, "Win64"));
  EXPECT_TRUE(names.empty());
  DeleteValue(RegRoot::LocalMachine, std::string(kBase) + "\\Absent", "v", "Win64");
  EXPECT_EQ(CountSubKeys(RegRoot::LocalMachine, kBase, "Win64"), 2);
  DeleteKey(RegRoot::LocalMachine, kBase, "Win64");
  EXPECT_EQ(CountSubKeys(RegRoot::LocalMachine, kBase, "Win64"), 2);
  EXPECT_EQ(CountSubKeys(RegRoot::LocalMachine, kBase, "Win32"), 0);
}

// HKEY_USERS lists the loaded hives whatever the view text; a value written in the
// user's hive with "Win32" reads back with "Win64".
TEST_F(RegistryOpsConformance, UsersIgnoreTheView) {
  std::vector<std::string> hives32;
  std::vector<std::string> hives64;
  ASSERT_TRUE(EnumSubKeys(RegRoot::Users, "", hives32, "Win32"));
  ASSERT_TRUE(EnumSubKeys(RegRoot::Users, "", hives64, "Win64"));
  EXPECT_EQ(hives32, hives64);
  auto user = std::find_if(hives64.begin(), hives64.end(), [](const std::string& n) { return n.rfind("S-1-5-21-", 0) == 0; });
  ASSERT_NE(user, hives64.end());
  const std::string key = *user + "\\Software\\QlxOpsConformance";
  CreateKey(RegRoot::Users, key, "Win32");
  SetStringValue(RegRoot::Users, key, "v", "x", "Win32");
  EXPECT_EQ(GetStringValue(RegRoot::Users, key, "v", "Win64"), "x");
  DeleteKey(RegRoot::Users, key, "");
}

}  // namespace

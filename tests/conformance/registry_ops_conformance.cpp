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

// DeleteKey and DeleteValue on a missing key create nothing; a key with sub-keys
// survives DeleteKey.
TEST_F(RegistryOpsConformance, DeletionLeavesNoTraces) {
  CreateKey(RegRoot::LocalMachine, std::string(kBase) + "\\Key", "Win64");
  DeleteKey(RegRoot::LocalMachine, std::string(kBase) + "\\Made\\Leaf", "Win64");
  DeleteValue(RegRoot::LocalMachine, std::string(kBase) + "\\Absent", "v", "Win64");
  DeleteValue(RegRoot::LocalMachine, std::string(kBase) + "\\Absent", "v", "");
  std::vector<std::string> names;
  EXPECT_TRUE(EnumSubKeys(RegRoot::LocalMachine, kBase, names, "Win64"));
  EXPECT_EQ(names, std::vector<std::string>{"Key"});
  EXPECT_FALSE(EnumSubKeys(RegRoot::LocalMachine, kBase, names, "Win32"));
  DeleteKey(RegRoot::LocalMachine, kBase, "Win64");
  EXPECT_EQ(CountSubKeys(RegRoot::LocalMachine, kBase, "Win64"), 1);
}

// An expandable folder list goes through the typed read and write with its type and
// its %variables% as written.
TEST_F(RegistryOpsConformance, ExpandableListKeepsTypeAndText) {
  const std::string key = std::string(kBase) + "\\Key";
  CreateKey(RegRoot::LocalMachine, key, "Win64");
  const std::string list = "%SystemRoot%\\Fonts;C:\\产品\\Support;";
  SetTypedStringValue(RegRoot::LocalMachine, key, "ACAD", {list, platform::kRegExpandSz}, "Win64");
  TypedString read = GetTypedStringValue(RegRoot::LocalMachine, key, "ACAD", "Win64");
  EXPECT_EQ(read.text, list);
  EXPECT_EQ(read.type, platform::kRegExpandSz);
  read.text += "D:\\Added;";
  SetTypedStringValue(RegRoot::LocalMachine, key, "ACAD", read, "Win64");
  const auto raw = platform::QueryRegValue(platform::OpenRegKey(RegRoot::LocalMachine, key, platform::RegView::Explicit64), "ACAD");
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->type, platform::kRegExpandSz);
  EXPECT_EQ(GetStringValue(RegRoot::LocalMachine, key, "ACAD", "Win64"), list + "D:\\Added;");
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

// The reporting twins say the same of each change on both registries: what is there
// already, what is missing (with Windows' number for it), what stays for its sub-keys.
TEST_F(RegistryOpsConformance, ReportedChanges) {
  const std::string key = std::string(kBase) + "\\Key";
  const std::string absent = std::string(kBase) + "\\Absent";
  const auto kind = [](const RegChange& change) { return change.kind; };
  EXPECT_EQ(kind(SetStringValueChecked(RegRoot::LocalMachine, absent, "v", "x", RegView::Explicit64)),
            RegChange::NothingThere);
  const SubKeyList missing = ListSubKeys(RegRoot::LocalMachine, absent, RegView::Explicit64);
  EXPECT_FALSE(missing.opened);
  EXPECT_EQ(missing.error, 2u);
  EXPECT_EQ(kind(CreateKeyChecked(RegRoot::LocalMachine, key, RegView::Explicit64)), RegChange::Made);
  EXPECT_EQ(kind(CreateKeyChecked(RegRoot::LocalMachine, key, RegView::Explicit64)), RegChange::AlreadySo);
  EXPECT_EQ(kind(SetDwordValueChecked(RegRoot::LocalMachine, key, "n", 2, RegView::Explicit64)), RegChange::Made);
  EXPECT_EQ(kind(SetDwordValueChecked(RegRoot::LocalMachine, key, "n", 2, RegView::Explicit64)), RegChange::AlreadySo);
  EXPECT_EQ(kind(SetStringValueChecked(RegRoot::LocalMachine, key, "s", "", RegView::Explicit64)), RegChange::Made);
  EXPECT_EQ(kind(DeleteValueChecked(RegRoot::LocalMachine, key, "n", RegView::Explicit64)), RegChange::Made);
  EXPECT_EQ(kind(DeleteValueChecked(RegRoot::LocalMachine, key, "n", RegView::Explicit64)), RegChange::NothingThere);
  EXPECT_EQ(kind(DeleteKeyChecked(RegRoot::LocalMachine, kBase, RegView::Explicit64)), RegChange::HasSubkeys);
  EXPECT_EQ(kind(DeleteKeyChecked(RegRoot::LocalMachine, key, RegView::Explicit64)), RegChange::Made);
  EXPECT_EQ(kind(DeleteKeyChecked(RegRoot::LocalMachine, key, RegView::Explicit64)), RegChange::NothingThere);
}

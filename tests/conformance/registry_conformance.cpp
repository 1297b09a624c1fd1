// Registry behaviour the programs rely on, run against the in-memory registry on the
// host and against the real one under Wine: both must pass the same cases.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/registry.h"
#include "platform/text.h"

using namespace qlx::platform;

namespace {

constexpr char kBase[] = "SOFTWARE\\QlxConformance";

std::vector<std::string> SubKeys(const RegKey& key) {
  std::vector<std::string> names;
  for (uint32_t i = 0;; ++i) {
    auto name = EnumRegSubKey(key, i);
    if (!name) return names;
    names.push_back(*name);
  }
}

// Removes a key with everything below it, leaves first, as the registry demands.
void DeleteTree(RegRoot root, const std::string& path, RegView view) {
  for (const auto& child : SubKeys(OpenRegKey(root, path, view))) DeleteTree(root, path + "\\" + child, view);
  DeleteRegKey(root, path, view);
}

RegValue Sz(const std::u16string& text) {
  RegValue value{kRegSz, {}};
  for (char16_t c : text + u'\0') {
    value.data.push_back(static_cast<uint8_t>(c & 0xFF));
    value.data.push_back(static_cast<uint8_t>(c >> 8));
  }
  return value;
}

bool Exists(RegRoot root, const std::string& path, RegView view) { return static_cast<bool>(OpenRegKey(root, path, view)); }

class RegistryConformance : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    for (RegView view : {RegView::Explicit32, RegView::Explicit64}) {
      DeleteTree(RegRoot::LocalMachine, kBase, view);
      DeleteTree(RegRoot::CurrentUser, "Software\\QlxConformance", view);
    }
  }
};

// HKLM\SOFTWARE has separate 32-bit and 64-bit views; the 32-bit one is WOW6432Node seen
// from the 64-bit side, and the default view is the 32-bit one.
TEST_F(RegistryConformance, MachineSoftwareHasTwoViews) {
  const std::string only32 = std::string(kBase) + "\\Only32";
  const std::string only64 = std::string(kBase) + "\\Only64";
  ASSERT_TRUE(CreateRegKey(RegRoot::LocalMachine, only32, RegView::Explicit32));
  ASSERT_TRUE(CreateRegKey(RegRoot::LocalMachine, only64, RegView::Explicit64));
  EXPECT_TRUE(Exists(RegRoot::LocalMachine, only32, RegView::Default));
  EXPECT_FALSE(Exists(RegRoot::LocalMachine, only32, RegView::Explicit64));
  EXPECT_TRUE(Exists(RegRoot::LocalMachine, "SOFTWARE\\WOW6432Node\\QlxConformance\\Only32", RegView::Explicit64));
  EXPECT_TRUE(Exists(RegRoot::LocalMachine, only64, RegView::Explicit64));
  EXPECT_FALSE(Exists(RegRoot::LocalMachine, only64, RegView::Explicit32));
  EXPECT_FALSE(Exists(RegRoot::LocalMachine, only64, RegView::Default));
  EXPECT_EQ(SubKeys(OpenRegKey(RegRoot::LocalMachine, kBase, RegView::Explicit32)), std::vector<std::string>{"Only32"});
  EXPECT_EQ(SubKeys(OpenRegKey(RegRoot::LocalMachine, kBase, RegView::Explicit64)), std::vector<std::string>{"Only64"});
}

// The user hives have one registry whatever the view; HKEY_USERS lists ".DEFAULT".
TEST_F(RegistryConformance, UserHivesHaveNoViews) {
  ASSERT_TRUE(CreateRegKey(RegRoot::CurrentUser, "Software\\QlxConformance\\Shared", RegView::Explicit32));
  EXPECT_TRUE(Exists(RegRoot::CurrentUser, "Software\\QlxConformance\\Shared", RegView::Explicit64));
  EXPECT_TRUE(Exists(RegRoot::CurrentUser, "Software\\QlxConformance\\Shared", RegView::Default));
  const auto users32 = SubKeys(OpenRegKey(RegRoot::Users, "", RegView::Explicit32));
  EXPECT_EQ(users32, SubKeys(OpenRegKey(RegRoot::Users, "", RegView::Explicit64)));
  EXPECT_TRUE(std::any_of(users32.begin(), users32.end(), [](const std::string& n) { return EqualsIgnoreCase(n, ".DEFAULT"); }));
}

// Key and value names ignore letter case but keep the case they were created with;
// sub-keys enumerate in name order without letter case, whatever the creation order.
TEST_F(RegistryConformance, NamesIgnoreCaseAndEnumerateInOrder) {
  for (const char* name : {"Beta", "alpha", "Gamma", "beta"}) {
    ASSERT_TRUE(CreateRegKey(RegRoot::LocalMachine, std::string(kBase) + "\\" + name, RegView::Explicit32));
  }
  RegKey base = OpenRegKey(RegRoot::LocalMachine, "software\\QLXCONFORMANCE", RegView::Explicit32);
  EXPECT_EQ(SubKeys(base), (std::vector<std::string>{"alpha", "Beta", "Gamma"}));
  ASSERT_TRUE(SetRegValue(base, "MixedName", Sz(u"x")));
  auto value = QueryRegValue(base, "MIXEDNAME");
  ASSERT_TRUE(value);
  EXPECT_EQ(value->data, Sz(u"x").data);
}

// Values keep their type and bytes; the empty name is the key's default value; a
// missing value is nullopt; deleting twice fails the second time.
TEST_F(RegistryConformance, ValuesKeepTypeAndBytes) {
  RegKey key = CreateRegKey(RegRoot::LocalMachine, kBase, RegView::Explicit64);
  ASSERT_TRUE(key);
  const std::vector<std::pair<std::string, RegValue>> values = {
      {"text", Sz(u"基本信息")},
      {"", Sz(u"default")},
      {"empty", RegValue{kRegSz, {}}},
      {"number", RegValue{kRegDword, {2, 0, 0, 0}}},
      {"bytes", RegValue{kRegBinary, {0, 1, 0xFF}}},
  };
  for (const auto& [name, value] : values) ASSERT_TRUE(SetRegValue(key, name, value)) << name;
  for (const auto& [name, value] : values) {
    auto read = QueryRegValue(OpenRegKey(RegRoot::LocalMachine, kBase, RegView::Explicit64), name);
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(read->type, value.type) << name;
    EXPECT_EQ(read->data, value.data) << name;
  }
  EXPECT_FALSE(QueryRegValue(key, "missing"));
  EXPECT_TRUE(DeleteRegValue(key, "text"));
  EXPECT_FALSE(DeleteRegValue(key, "text"));
  EXPECT_FALSE(QueryRegValue(key, "text"));
}

// Only a key without sub-keys can be deleted; a missing key or the root cannot.
TEST_F(RegistryConformance, DeleteRemovesOnlyLeafKeys) {
  const std::string parent = std::string(kBase) + "\\Parent";
  ASSERT_TRUE(CreateRegKey(RegRoot::LocalMachine, parent + "\\Child", RegView::Explicit32));
  EXPECT_FALSE(DeleteRegKey(RegRoot::LocalMachine, parent, RegView::Explicit32));
  EXPECT_TRUE(Exists(RegRoot::LocalMachine, parent + "\\Child", RegView::Explicit32));
  EXPECT_TRUE(DeleteRegKey(RegRoot::LocalMachine, parent + "\\CHILD", RegView::Explicit32));
  EXPECT_TRUE(DeleteRegKey(RegRoot::LocalMachine, parent, RegView::Explicit32));
  EXPECT_FALSE(Exists(RegRoot::LocalMachine, parent, RegView::Explicit32));
  EXPECT_FALSE(DeleteRegKey(RegRoot::LocalMachine, parent, RegView::Explicit32));
  EXPECT_FALSE(DeleteRegKey(RegRoot::LocalMachine, "", RegView::Explicit32));
}

// A handle to a key deleted meanwhile can no longer write or read.
TEST_F(RegistryConformance, HandleOfDeletedKeyIsDead) {
  const std::string path = std::string(kBase) + "\\Doomed";
  RegKey key = CreateRegKey(RegRoot::LocalMachine, path, RegView::Explicit32);
  ASSERT_TRUE(SetRegValue(key, "v", Sz(u"x")));
  ASSERT_TRUE(DeleteRegKey(RegRoot::LocalMachine, path, RegView::Explicit32));
  EXPECT_FALSE(SetRegValue(key, "v", Sz(u"y")));
  EXPECT_FALSE(QueryRegValue(key, "v"));
  ASSERT_TRUE(CreateRegKey(RegRoot::LocalMachine, path, RegView::Explicit32)) << "a new key of the same name";
  EXPECT_FALSE(QueryRegValue(OpenRegKey(RegRoot::LocalMachine, path, RegView::Explicit32), "v"));
}

// Opening never creates; creating makes every level; an empty path is the root itself;
// an empty handle fails every call.
TEST_F(RegistryConformance, OpenCreateAndRoots) {
  const std::string deep = std::string(kBase) + "\\A\\B\\C";
  EXPECT_FALSE(OpenRegKey(RegRoot::LocalMachine, deep, RegView::Explicit64));
  EXPECT_FALSE(Exists(RegRoot::LocalMachine, kBase, RegView::Explicit64));
  EXPECT_TRUE(CreateRegKey(RegRoot::LocalMachine, deep, RegView::Explicit64));
  EXPECT_TRUE(CreateRegKey(RegRoot::LocalMachine, deep, RegView::Explicit64)) << "an existing key opens";
  EXPECT_TRUE(Exists(RegRoot::LocalMachine, std::string(kBase) + "\\A\\B", RegView::Explicit64));
  const auto top = SubKeys(OpenRegKey(RegRoot::LocalMachine, "", RegView::Default));
  EXPECT_TRUE(std::any_of(top.begin(), top.end(), [](const std::string& n) { return EqualsIgnoreCase(n, "SOFTWARE"); }));
  RegKey none;
  EXPECT_FALSE(SetRegValue(none, "v", Sz(u"x")));
  EXPECT_FALSE(QueryRegValue(none, "v"));
  EXPECT_FALSE(EnumRegSubKey(none, 0));
  EXPECT_FALSE(DeleteRegValue(none, "v"));
}

// RegKey owns its handle: moving hands it over, and the moved-from key is empty.
TEST_F(RegistryConformance, KeyHandleMoves) {
  RegKey first = CreateRegKey(RegRoot::LocalMachine, kBase, RegView::Explicit32);
  RegKey second = std::move(first);
  EXPECT_FALSE(first);
  EXPECT_TRUE(SetRegValue(second, "v", Sz(u"x")));
  first = std::move(second);
  EXPECT_TRUE(QueryRegValue(first, "v"));
}

}  // namespace

#pragma once
// A headless machine with AutoCAD profiles under both loaded users of HKEY_USERS, for
// the registration and clean-up of the product in those profiles.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/registry_ops.h"
#include "platform/headless/registry_control.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace qlx::testing {

inline const std::string kProfilesKey = "Software\\Autodesk\\AutoCAD\\R22.0\\ACAD-1001:804\\Profiles";
// Users and profiles in the order the registry lists them.
inline const std::string kFirstUser = ".DEFAULT";
inline const std::string kSecondUser = platform::headless::kCurrentUserSid;
inline const std::string kFirstProfile = "<<Unnamed Profile>>";
inline const std::string kSecondProfile = "QLX";

class ProfileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::ResetRegistry();
    SetWindows64Flag(true);
  }
  void TearDown() override { SetWindows64Flag(false); }

  static std::string LeafKey(const std::string& user, const std::string& profile, const std::string& leaf) {
    return user + "\\" + kProfilesKey + "\\" + profile + "\\" + leaf;
  }
  static void MakeKey(const std::string& key) {
    ASSERT_TRUE(platform::CreateRegKey(platform::RegRoot::Users, key, platform::RegView::Default)) << key;
  }
  // A string value of the given type, as Windows stores it; text may hold NULs.
  static void Put(const std::string& key, const std::string& name, const std::string& text,
                  uint32_t type = platform::kRegSz) {
    const platform::RegKey opened = platform::CreateRegKey(platform::RegRoot::Users, key, platform::RegView::Default);
    ASSERT_TRUE(opened) << key;
    const std::string bytes = platform::Utf16LeBytes(platform::Utf8ToUtf16(text) + u'\0');
    ASSERT_TRUE(platform::SetRegValue(opened, name, {type, {bytes.begin(), bytes.end()}}));
  }
  static std::optional<platform::RegValue> Raw(const std::string& key, const std::string& name) {
    return platform::QueryRegValue(platform::OpenRegKey(platform::RegRoot::Users, key, platform::RegView::Default),
                                   name);
  }
  // The stored text, or "<none>" when the value is missing.
  static std::string Stored(const std::string& key, const std::string& name) {
    const auto raw = Raw(key, name);
    if (!raw) return "<none>";
    return TrimAtNul(platform::Utf16ToUtf8(platform::FromUtf16LeBytes(std::string(raw->data.begin(), raw->data.end()))));
  }
};

}  // namespace qlx::testing

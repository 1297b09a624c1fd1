// How a path's text becomes the place Windows reaches, run against the stand-in's rules
// on the host and against Windows' own functions under Wine: both must agree.
#include <gtest/gtest.h>

#include "platform/canonical_path.h"
#include "platform/file_system.h"
#include "platform/text.h"

using namespace qlx::platform;

namespace {

constexpr char kScratch[] = "C:\\Windows\\Temp\\QlxCanonical";

class CanonicalPathConformance : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDirectoryOne(kScratch);
    CreateDirectoryOne(At("a"));
  }
  void TearDown() override {
    RemoveEmptyDirectory(At("a"));
    RemoveEmptyDirectory(kScratch);
  }
  static std::string At(const std::string& relative) { return std::string(kScratch) + "\\" + relative; }
};

}  // namespace

// Trailing dots and blanks, "." and "..", doubled and forward slashes and the prefixes
// resolve the same way on both; a missing tail is kept as written.
TEST_F(CanonicalPathConformance, ResolvesSpellingsAsWindowsDoes) {
  const std::string s = kScratch;
  const struct {
    std::string path;
    std::string canonical;
  } cases[] = {
      {s + "\\a", s + "\\a"},
      {s + "\\a.", s + "\\a"},
      {s + "\\a . .", s + "\\a"},
      {s + "\\a\\", s + "\\a"},
      {s + "\\a.\\b", s + "\\a\\b"},
      {s + "\\a..\\b", s + "\\a.\\b"},
      {s + "\\a \\b", s + "\\a \\b"},
      {s + "\\a\\.\\x\\..\\b.", s + "\\a\\b"},
      {s + "\\\\a", s + "\\a"},
      {"\\\\?\\" + s + "\\a", s + "\\a"},
      {"\\\\.\\" + s + "\\a.", s + "\\a"},
      {"c:/windows/temp/QlxCanonical/a/", s + "\\a"},
      {"C:\\..\\..", "C:\\"},
  };
  for (const auto& c : cases) {
    const auto canonical = CanonicalPath(c.path);
    ASSERT_TRUE(canonical) << c.path;
    EXPECT_TRUE(EqualsIgnoreCase(*canonical, c.canonical)) << c.path << " gave " << *canonical;
  }
  for (const char* path : {"C:", "C:Windows", "\\Windows", "Windows"}) EXPECT_FALSE(CanonicalPath(path)) << path;
}

// A local drive maps no share, so its paths stay on it.
TEST_F(CanonicalPathConformance, LocalDriveMapsNoShare) { EXPECT_FALSE(MappedDriveTarget('C')); }

// A last level's own name comes from its folder; nothing for a missing entry, and a
// pattern names no entry even where one would match it.
TEST_F(CanonicalPathConformance, LeafNameIsTheEntryOwnName) {
  EXPECT_TRUE(EqualsIgnoreCase(LongLeafName(At("a")).value_or(""), "a"));
  EXPECT_TRUE(EqualsIgnoreCase(LongLeafName(kScratch).value_or(""), "QlxCanonical"));
  EXPECT_FALSE(LongLeafName(At("missing")));
  EXPECT_FALSE(LongLeafName(At("a\\missing")));
  for (const char* pattern : {"*", "?", "<", "a*"}) EXPECT_FALSE(LongLeafName(At(pattern))) << pattern;
}

// Reading the setup folder: every file by its Windows name in a fixed order, and a
// refusal of what the package could not carry or Windows could not write.
#include <gtest/gtest.h>

#include "packer/pack_error.h"
#include "packer/setup_folder.h"
#include "setup_folder_fixture.h"

namespace qlx::packer {
namespace {

namespace fs = std::filesystem;

TEST(SetupFolder, FilesByWindowsNameInNameOrder) {
  const test::SampleSetupFolder folder("names");
  const SetupFolder read = ReadSetupFolder(folder.Root());
  std::vector<std::string> names;
  for (const SetupEntry& entry : read.files) names.push_back(entry.name);
  EXPECT_EQ(names.front(), "QlxInstaller.exe");
  EXPECT_NE(std::find(names.begin(), names.end(), "payload\\Shared\\青龙建筑帮助.htm"), names.end());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_NE(std::find(read.folders.begin(), read.folders.end(), "payload\\AutoCAD2010"), read.folders.end());
}

TEST(SetupFolder, WhatThePackageCannotCarryIsRefused) {
  const struct {
    const char* what;
    void (*make)(const fs::path& root);
  } cases[] = {
      {"a link", [](const fs::path& root) { fs::create_symlink(root / "QlxInstaller.ini", root / "link.ini"); }},
      {"an empty folder", [](const fs::path& root) { fs::create_directories(root / "payload/Empty"); }},
      {"a colon", [](const fs::path& root) { std::ofstream(root / "a:b.txt") << "x"; }},
      {"a trailing dot", [](const fs::path& root) { std::ofstream(root / "payload/readme.") << "x"; }},
      {"a device name", [](const fs::path& root) { std::ofstream(root / "payload/nul.txt") << "x"; }},
      {"names alike but for case", [](const fs::path& root) { std::ofstream(root / "qlxinstaller.ini") << "x"; }},
      {"a name too long", [](const fs::path& root) { std::ofstream(root / std::string(201, 'a')) << "x"; }},
  };
  for (const auto& one : cases) {
    const test::SampleSetupFolder folder("refused");
    one.make(folder.Root());
    EXPECT_THROW(ReadSetupFolder(folder.Root()), PackError) << one.what;
  }
}

}  // namespace
}  // namespace qlx::packer

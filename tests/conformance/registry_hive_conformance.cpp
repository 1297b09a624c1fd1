// Hive files as the programs use them for users who are not logged on, against the
// in-memory registry on the host and Wine's under Wine: mounted with the privileges,
// reachable under HKEY_USERS while mounted, gone after the unmount; a missing file is
// refused and not created.
#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/registry.h"
#include "platform/registry_hive.h"
#include "platform/system_info.h"
#ifndef _WIN32
#include "platform/headless/file_system_control.h"
#include "platform/headless/registry_control.h"
#endif

using namespace qlx::platform;

namespace {

constexpr char kMountName[] = "QlxConformanceHive";

std::string TempPath(const std::string& name) {
  std::string folder = TemporaryFolder();
  if (folder.empty()) folder = "C:\\Windows\\Temp";
#ifndef _WIN32
  headless::MakeDirectories(folder);
#endif
  return folder + (folder.back() == '\\' ? "" : "\\") + name;
}

// An empty hive in the form the registry under test loads: Wine reads its own text
// format, the stand-in its own files.
void PlaceEmptyHive(const std::string& file) {
#ifdef _WIN32
  ASSERT_TRUE(WriteFileBytes(file, "WINE REGISTRY Version 2\n\n#arch=win64\n\n"));
#else
  headless::PlaceHiveFile(file);
#endif
}

TEST(RegistryHiveConformance, MountedWhileNeededOnly) {
  const std::string file = TempPath("qlx-conformance.dat");
  PlaceEmptyHive(file);
  ASSERT_TRUE(EnableHivePrivileges());
  ASSERT_EQ(LoadUserHive(kMountName, file), 0u);
  {
    const RegKey key = CreateRegKey(RegRoot::Users, std::string(kMountName) + "\\Software\\Probe", RegView::Default);
    ASSERT_TRUE(key);
    EXPECT_TRUE(SetRegValue(key, "Seen", {kRegDword, {1, 0, 0, 0}}));
    EXPECT_TRUE(QueryRegValue(key, "Seen"));
  }
  EXPECT_EQ(UnloadUserHive(kMountName), 0u);
  EXPECT_FALSE(OpenRegKey(RegRoot::Users, kMountName, RegView::Default));
  DeleteFileAt(file);
}

TEST(RegistryHiveConformance, MissingFileIsRefusedAndNotCreated) {
  const std::string file = TempPath("qlx-conformance-missing.dat");
  ASSERT_TRUE(EnableHivePrivileges());
  EXPECT_EQ(LoadUserHive(kMountName, file), 2u);
  EXPECT_FALSE(PathExists(file));
  EXPECT_FALSE(OpenRegKey(RegRoot::Users, kMountName, RegView::Default));
}

}  // namespace

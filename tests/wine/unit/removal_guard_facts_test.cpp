// The facts the removal guard reads from Windows itself: the shell's known folders,
// this computer's network names and addresses; and the guard's verdicts on them in a
// real prefix.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/local_server.h"
#include "engine/protected_places.h"
#include "engine/removal_guard.h"
#include "platform/file_name_case.h"
#include "platform/known_folders.h"
#include "platform/network_identity.h"

using namespace qlx;

namespace {

bool Holds(const std::vector<std::string>& paths, const std::string& wanted) {
  return std::any_of(paths.begin(), paths.end(), [&](const std::string& p) { return platform::SameFileName(p, wanted); });
}

}  // namespace

// The shell lists the machine's folders and the user's, each with a path.
TEST(WineRemovalGuardFacts, KnownFoldersOfTheShell) {
  const auto folders = platform::KnownFolderPaths();
  for (const char* folder : {"C:\\windows\\Fonts", "C:\\windows", "C:\\users\\Public\\Desktop", "C:\\ProgramData"}) {
    EXPECT_TRUE(Holds(folders, folder)) << folder;
  }
  EXPECT_TRUE(std::none_of(folders.begin(), folders.end(), [](const std::string& p) { return p.empty(); }));
}

// The computer's own names and addresses are this computer; so are localhost and the
// loopback addresses; another name is not.
TEST(WineRemovalGuardFacts, ThisComputerByItsNamesAndAddresses) {
  const auto identity = platform::ThisComputerOnTheNetwork();
  ASSERT_FALSE(identity.names.empty());
  for (const auto& name : identity.names) EXPECT_TRUE(engine::IsThisComputer(name)) << name;
  for (const char* server : {"localhost", "127.0.0.1", "0--1.ipv6-literal.net"}) {
    EXPECT_TRUE(engine::IsThisComputer(server)) << server;
  }
  EXPECT_FALSE(engine::IsThisComputer("qlx-some-other-computer"));
}

// Fonts and the other known folders are refused in any letter case; a folder of ours
// inside Windows may go; a stream and a share of this computer are refused.
TEST(WineRemovalGuardFacts, VerdictsInAPrefix) {
  const auto places = engine::ProtectedPlaces();
  for (const char* path : {"C:\\windows\\Fonts", "c:\\WINDOWS\\FONTS\\", "C:\\users\\Public\\Desktop",
                           "C:\\windows::$INDEX_ALLOCATION", "\\\\localhost\\C$\\QLX", "\\\\127.0.0.1\\Users\\QLX"}) {
    EXPECT_TRUE(engine::RemovalRefusal(path, places)) << path;
  }
  EXPECT_FALSE(engine::RemovalRefusal("C:\\windows\\QLX", places));
}

/*
 * Turns hive names, platform names and release keys into registry roots, a choice of start-up
 * layout and key paths, by text work alone.
 */
#include "config/autocad_host.h"

namespace qlx::autocad {

std::optional<platform::RegRoot> HiveRoot(const std::string& hiveName) {
  if (hiveName == kHiveLocalMachine) return platform::RegRoot::LocalMachine;
  if (hiveName == kHiveUsers) return platform::RegRoot::Users;
  return std::nullopt;
}

bool Is2000iPlatform(const std::string& platformName) {
  static const std::string kSuffix = "200i";
  // The size test must come first: on a shorter name the subtraction would wrap around and compare
  // would throw std::out_of_range.
  return platformName.size() >= kSuffix.size() &&
         platformName.compare(platformName.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
}

Startup2000iKeys Startup2000iKeysFor(const std::string& releaseKey, const std::string& productEnglishName) {
  Startup2000iKeys keys;
  keys.applicationKey = releaseKey + "\\Applications\\" + productEnglishName;
  keys.appKey = releaseKey + "\\AutodeskApps\\" + productEnglishName;
  // Built from appKey, so it has to follow the line above.
  keys.regPath = std::string("\\\\") + kHiveLocalMachine + "\\" + keys.appKey;
  keys.loaderKey = keys.appKey + "\\Loader";
  keys.nameKey = keys.appKey + "\\Name";
  return keys;
}

}  // namespace qlx::autocad

#pragma once
// The runner's part for users who are not logged on: their hives mounted and taken off
// again, and the profile steps aimed at one mounted hive.
#include <optional>
#include <string>
#include <vector>

#include "engine/plan.h"
#include "engine/profile_walk.h"

namespace qlx::engine {

// The hives this run mounted. Whatever is still mounted when it ends (a run ended by a
// failure between a mount and its unmount) is taken off, so no user is left unable to
// log on.
class MountedHives {
 public:
  MountedHives() = default;
  MountedHives(const MountedHives&) = delete;
  MountedHives& operator=(const MountedHives&) = delete;
  ~MountedHives();

  // The log's result; a hive that cannot be mounted or taken off is an entry of unfinished.
  std::string Mount(const MountUserHive& step, std::vector<std::string>& unfinished);
  std::string Unmount(const UnmountUserHive& step, std::vector<std::string>& unfinished);

 private:
  std::vector<std::string> mounted_;
  bool privilegesEnabled_ = false;
};

inline constexpr char kUserNotMounted[] = "skipped: the user's hive is not mounted";

// The steps for one user's mounted hive and what came of them; nothing when the hive
// is not mounted.
std::optional<WalkOutcome> ApplyToMountedUser(const AddProfileFolder& step);
std::optional<WalkOutcome> ApplyToMountedUser(const RemoveProfileFolder& step);
std::optional<WalkOutcome> ApplyToMountedUser(const RemoveMenuGroup& step);

}  // namespace qlx::engine

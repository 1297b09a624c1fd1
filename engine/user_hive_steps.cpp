#include "engine/user_hive_steps.h"

#include <algorithm>

#include "config/autocad_host.h"
#include "engine/profile_cleanup.h"
#include "engine/profile_registration.h"
#include "platform/registry_hive.h"
#include "platform/system_error.h"

namespace qlx::engine {

namespace {

const char* LeafOf(FolderList list) {
  return list == FolderList::SupportPath ? autocad::kSupportPathLeaf : autocad::kTrustedPathLeaf;
}

bool IsMounted(const std::string& mountName) {
  return static_cast<bool>(platform::OpenRegKey(RegRoot::Users, mountName, platform::RegView::Default));
}

std::string Failed(uint32_t code) { return "failed: " + platform::SystemErrorText(code); }

}  // namespace

MountedHives::~MountedHives() {
  for (const std::string& name : mounted_) platform::UnloadUserHive(name);
}

// The log says once that the privileges came on, or on every failure that they did not.
std::string MountedHives::Mount(const MountUserHive& step, std::vector<std::string>& unfinished) {
  const bool enabledNow = !privilegesEnabled_ && platform::EnableHivePrivileges();
  privilegesEnabled_ = privilegesEnabled_ || enabledNow;
  const uint32_t result = platform::LoadUserHive(step.mountName, step.hiveFile);
  if (result != 0) {
    unfinished.push_back(step.hiveFile);
    return Failed(result) + (privilegesEnabled_ ? "" : " (the backup and restore privileges could not be enabled)");
  }
  mounted_.push_back(step.mountName);
  return enabledNow ? "done (backup and restore privileges enabled)" : "done";
}

std::string MountedHives::Unmount(const UnmountUserHive& step, std::vector<std::string>& unfinished) {
  const auto mounted = std::find(mounted_.begin(), mounted_.end(), step.mountName);
  if (mounted == mounted_.end()) return "nothing mounted";
  const uint32_t result = platform::UnloadUserHive(step.mountName);
  if (result != 0) {
    unfinished.push_back("HKEY_USERS\\" + step.mountName);
    return Failed(result);
  }
  mounted_.erase(mounted);
  return "done";
}

std::optional<WalkOutcome> ApplyToMountedUser(const AddProfileFolder& step) {
  if (!IsMounted(step.user)) return std::nullopt;
  return AddFolderForUser(step.hive, step.user, step.key, LeafOf(step.list), step.valueName, step.folder, step.view);
}

std::optional<WalkOutcome> ApplyToMountedUser(const RemoveProfileFolder& step) {
  if (!IsMounted(step.user)) return std::nullopt;
  return DeleteFolderForUser(step.hive, step.user, step.key, LeafOf(step.list), step.valueName, step.folder,
                             step.view);
}

std::optional<WalkOutcome> ApplyToMountedUser(const RemoveMenuGroup& step) {
  if (!IsMounted(step.user)) return std::nullopt;
  return DeleteMenuGroupForUser(step.hive, step.user, step.key, step.valuePrefix, step.group, step.view);
}

}  // namespace qlx::engine

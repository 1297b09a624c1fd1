// Hive files for the in-memory registry, with Windows' rules: nothing loads before the
// privileges are enabled, a missing file is refused and never created, a file held
// open (a logged-on user's) is refused, and what changed while it was mounted is in the
// file after the unload.
#include <algorithm>
#include <map>

#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/registry_control.h"
#include "platform/headless/registry_users.h"
#include "platform/registry_hive.h"
#include "platform/text.h"

namespace qlx::platform {

namespace {

using headless::RegistryNode;

constexpr uint32_t kErrorFileNotFound = 2;
constexpr uint32_t kErrorInvalidParameter = 87;
constexpr uint32_t kErrorSharingViolation = 32;
constexpr uint32_t kErrorAlreadyExists = 183;
constexpr uint32_t kErrorBadDatabase = 1009;
constexpr uint32_t kErrorPrivilegeNotHeld = 1314;

struct Mounted {
  std::string name;
  std::string file;
};

struct HiveFiles {
  std::map<std::string, std::shared_ptr<RegistryNode>, LessIgnoreCase> contents;
  std::vector<std::string> held;
  std::vector<Mounted> mounted;
  bool privilegesHeld = true;
  bool privilegesEnabled = false;
};

HiveFiles& Hives() {
  static HiveFiles hives;
  return hives;
}

bool IsInUse(const HiveFiles& hives, const std::string& file) {
  const auto same = [&](const std::string& other) { return EqualsIgnoreCase(other, file); };
  return std::any_of(hives.held.begin(), hives.held.end(), same) ||
         std::any_of(hives.mounted.begin(), hives.mounted.end(), [&](const Mounted& m) { return same(m.file); });
}

}  // namespace

bool EnableHivePrivileges() {
  std::lock_guard lock(headless::RegistryMutex());
  HiveFiles& hives = Hives();
  hives.privilegesEnabled = hives.privilegesHeld;
  return hives.privilegesEnabled;
}

uint32_t LoadUserHive(const std::string& name, const std::string& file) {
  std::lock_guard lock(headless::RegistryMutex());
  HiveFiles& hives = Hives();
  if (!hives.privilegesEnabled) return kErrorPrivilegeNotHeld;
  if (name.empty() || name.find('\\') != std::string::npos) return kErrorInvalidParameter;
  if (!PathExists(file) || IsDirectory(file)) return kErrorFileNotFound;
  if (IsInUse(hives, file)) return kErrorSharingViolation;
  RegistryNode& users = headless::UsersNode();
  if (users.Child(name)) return kErrorAlreadyExists;
  const auto content = hives.contents.find(file);
  if (content == hives.contents.end()) return kErrorBadDatabase;
  users.AdoptChild(content->second->CopyTreeNamed(name));
  hives.mounted.push_back({name, file});
  return 0;
}

uint32_t UnloadUserHive(const std::string& name) {
  std::lock_guard lock(headless::RegistryMutex());
  HiveFiles& hives = Hives();
  if (!hives.privilegesEnabled) return kErrorPrivilegeNotHeld;
  const auto mounted = std::find_if(hives.mounted.begin(), hives.mounted.end(),
                                    [&](const Mounted& m) { return EqualsIgnoreCase(m.name, name); });
  if (mounted == hives.mounted.end()) return kErrorInvalidParameter;
  RegistryNode& users = headless::UsersNode();
  hives.contents[mounted->file] = users.Child(name)->CopyTree();
  users.RemoveChild(name);
  hives.mounted.erase(mounted);
  return 0;
}

namespace headless {

void ResetHiveFiles() { Hives() = HiveFiles{}; }

void PlaceHiveFile(const std::string& file) {
  std::lock_guard lock(RegistryMutex());
  PutFile(file, "regf");
  Hives().contents[file] = std::make_shared<RegistryNode>("");
}

void HoldHiveFile(const std::string& file) {
  std::lock_guard lock(RegistryMutex());
  Hives().held.push_back(file);
}

void WithholdHivePrivileges() {
  std::lock_guard lock(RegistryMutex());
  Hives().privilegesHeld = false;
  Hives().privilegesEnabled = false;
}

std::vector<std::string> MountedHives() {
  std::lock_guard lock(RegistryMutex());
  std::vector<std::string> names;
  for (const Mounted& m : Hives().mounted) names.push_back(m.name);
  return names;
}

}  // namespace headless

}  // namespace qlx::platform

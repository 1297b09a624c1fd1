#pragma once
// What the in-memory registry shares with its hive-file stand-in
// (platform/headless/registry_hive.cpp): the lock and HKEY_USERS, where hives are
// mounted. Both only with the lock held.
#include <mutex>

#include "platform/headless/registry_tree.h"

namespace qlx::platform::headless {

std::recursive_mutex& RegistryMutex();
RegistryNode& UsersNode();
// Every hive file forgotten and unmounted, the privileges off again; part of a reset.
void ResetHiveFiles();

}  // namespace qlx::platform::headless

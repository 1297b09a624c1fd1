/*
 * Puts the headless machine back into a known state by calling the reset of each part. The
 * registry and the file system can come from a snapshot instead; the other parts return to their
 * defaults, whatever they were when the snapshot was saved.
 */
#include "platform/headless/machine_control.h"

#include "platform/headless/canonical_path_control.h"
#include "platform/headless/desktop_control.h"
#include "platform/headless/environment_control.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/known_folders_control.h"
#include "platform/headless/library_control.h"
#include "platform/headless/network_identity_control.h"
#include "platform/headless/process_control.h"
#include "platform/headless/random_control.h"
#include "platform/headless/registry_control.h"
#include "platform/headless/registry_users.h"
#include "platform/headless/system_info_control.h"
#include "platform/headless/ui_control.h"

namespace qlx::platform::headless {

namespace {

// Every part of the machine but its two stores, the registry and the file system.
void ResetAllButStores() {
  ForgetShortNames();
  ResetKnownFolders();
  ResetNetworkIdentity();
  ResetSystemInfo();
  ResetEnvironment();
  ResetProcesses();
  ResetLibraries();
  ResetUi();
  ResetRandomSource();
  ResetDesktop();
}

}  // namespace

void ResetMachine() {
  ResetRegistry();
  ResetFileSystem();
  ResetAllButStores();
}

MachineSnapshot SaveMachine() { return {SaveRegistry(), SaveFileSystem()}; }

void RestoreMachine(const MachineSnapshot& snapshot) {
  {
    // RestoreRegistry brings back the registry state alone, so the hive files are reset here,
    // under the same lock. RestoreRegistry locks the mutex again, which works because it is
    // recursive.
    std::lock_guard lock(RegistryMutex());
    RestoreRegistry(*snapshot.registry);
    ResetHiveFiles();
  }
  RestoreFileSystem(*snapshot.files);
  ResetAllButStores();
}

}  // namespace qlx::platform::headless

#pragma once
// The whole headless machine at once, for tests: each test starts from the same
// machine whatever the one before it changed.
#include <memory>

#include "platform/headless/file_system_control.h"
#include "platform/headless/registry_control.h"

namespace qlx::platform::headless {

// Resets the registry, file system and its short names and mapped drives, machine
// facts, environment, process list, libraries, user interface, known folders and
// network identity, as each part's own Reset does.
void ResetMachine();

// The registry and file system as they are now.
struct MachineSnapshot {
  std::shared_ptr<const RegistrySnapshot> registry;
  std::shared_ptr<const FileSystemSnapshot> files;
};
MachineSnapshot SaveMachine();

// ResetMachine, but with the registry and file system of the snapshot in place of fresh
// ones: no fresh store is built only to be replaced.
void RestoreMachine(const MachineSnapshot& snapshot);

}  // namespace qlx::platform::headless

#pragma once
// The whole headless machine at once, for tests: each test starts from the same
// machine whatever the one before it changed.
namespace qlx::platform::headless {

// Resets the registry, file system and its short names and mapped drives, machine
// facts, environment, process list, libraries, user interface, known folders and
// network identity, as each part's own Reset does.
void ResetMachine();

}  // namespace qlx::platform::headless

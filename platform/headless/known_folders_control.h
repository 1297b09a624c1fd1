#pragma once
// Test controls of the headless shell's known folders (platform/known_folders.h).
#include <string>
#include <vector>

namespace qlx::platform::headless {

// Back to a Windows 7 machine's known folders with the user Admin (C:\Users\Admin)
// running the program.
void ResetKnownFolders();
void SetKnownFolders(const std::vector<std::string>& paths);

}  // namespace qlx::platform::headless

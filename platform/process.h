#pragma once
// Running processes and starting programs.
#include <string>
#include <vector>

namespace qlx::platform {

// The "Description" of every running process (Windows sets it to the executable's
// file name), in the order the process list gives them. When the list cannot be
// reached the result is empty; when it breaks off, it holds what was read before.
std::vector<std::string> RunningProcessDescriptions();

// Start a program without a shell and without waiting for it, hidden (for console
// tools such as taskkill) or shown (for programs the user works with). Each argument
// reaches the program as one argument, whatever blanks or quotes it holds.
// False when the program could not be started.
bool StartProgramHidden(const std::string& program, const std::vector<std::string>& arguments);
bool StartProgramShown(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace qlx::platform

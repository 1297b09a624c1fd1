#pragma once
// Running processes and starting programs.
#include <optional>
#include <string>
#include <vector>

namespace qlx::platform {

// The "Description" of every running process as the management service (WMI) lists
// them (Windows sets it to the executable's file name), in its order. nullopt when the
// service cannot be reached or its list breaks off: part of a list could hide the one
// process asked about.
std::optional<std::vector<std::string>> ManagedProcessDescriptions();

// The executable file name of every running process, from a snapshot of the process
// table: the answer when the management service gives none. Empty when no snapshot can
// be taken.
std::vector<std::string> SnapshotProcessNames();

// Start a program without a shell and without waiting for it, hidden (for console
// tools such as taskkill) or shown (for programs the user works with). Each argument
// reaches the program as one argument, whatever blanks or quotes it holds.
// False when the program could not be started.
bool StartProgramHidden(const std::string& program, const std::vector<std::string>& arguments);
bool StartProgramShown(const std::string& program, const std::vector<std::string>& arguments);

// Runs the batch file folder\fileName with the system folder's cmd.exe, hidden, not
// waiting, with folder as cmd's current folder and BatchCommandLine(fileName) as its
// command line (platform/command_line.h): the folder's name reaches cmd only as its current folder, never as
// text it parses, so no "&", "^" or "%" in it and no character outside the console's
// code page can change what runs. fileName is plain ASCII.
bool StartBatchHidden(const std::string& folder, const std::string& fileName);

}  // namespace qlx::platform

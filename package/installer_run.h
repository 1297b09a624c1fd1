#pragma once
// The package's own command line, handed on whole to the installer it starts.
#include <windows.h>

#include <string>
#include <vector>

namespace qlx::package {

// This program's arguments after its name, as CommandLineToArgvW splits them.
std::vector<std::wstring> OwnArguments();

// A switch that asks for a run without windows: /VERYSILENT, /SILENT, /S, /QUIET or /QN,
// with "/" or "-", in any letter case. The package then shows no window of its own.
bool AsksForSilence(const std::vector<std::wstring>& arguments);

// The argument quoted so that CommandLineToArgvW gives it back unchanged.
std::wstring QuotedArgument(const std::wstring& argument);

struct InstallerRun {
  bool started = false;
  DWORD exitCode = 0;  // the installer's, when started; else the Windows error
};

// Starts the installer by its full path with every argument, in the system folder (so
// the extraction folder is nobody's current folder), and waits for it to end.
InstallerRun RunInstaller(const std::wstring& installer, const std::vector<std::wstring>& arguments);

}  // namespace qlx::package

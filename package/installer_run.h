#pragma once
// The package's own command line, handed on whole to the installer it starts.
#include <windows.h>

#include "package/wide_text.h"

namespace qlx::package {

// This program's arguments after its name, as CommandLineToArgvW splits them.
class OwnArguments {
 public:
  OwnArguments();
  ~OwnArguments();
  OwnArguments(const OwnArguments&) = delete;
  OwnArguments& operator=(const OwnArguments&) = delete;

  int Count() const { return count_ > 1 ? count_ - 1 : 0; }
  const wchar_t* operator[](int index) const { return split_[index + 1]; }

 private:
  LPWSTR* split_ = nullptr;
  int count_ = 0;
};

// A switch that asks for a run without windows: /VERYSILENT, /SILENT, /S, /QUIET or /QN,
// with "/" or "-", in any letter case. The package then shows no window of its own.
bool AsksForSilence(const OwnArguments& arguments);

// The argument quoted so that CommandLineToArgvW gives it back unchanged.
WideText QuotedArgument(const wchar_t* argument);

struct InstallerRun {
  bool started = false;
  DWORD exitCode = 0;  // the installer's, when started; else the Windows error
};

// Starts the installer by its full path with every argument, in the system folder (so
// the extraction folder is nobody's current folder), and waits for it to end.
InstallerRun RunInstaller(const WideText& installer, const OwnArguments& arguments);

}  // namespace qlx::package

#include "package/installer_run.h"

#include <shellapi.h>

#include "config/setup_package.h"
#include "package/system_folders.h"
#include "platform/win32/unique_handle.h"

namespace qlx::package {

OwnArguments::OwnArguments() {
  split_ = CommandLineToArgvW(GetCommandLineW(), &count_);
  if (!split_) count_ = 0;
}

OwnArguments::~OwnArguments() { LocalFree(split_); }

bool AsksForSilence(const OwnArguments& arguments) {
  for (int i = 0; i < arguments.Count(); ++i) {
    const wchar_t* argument = arguments[i];
    if (argument[0] != L'/' && argument[0] != L'-') continue;
    for (const wchar_t* silent : {L"VERYSILENT", L"SILENT", L"S", L"QUIET", L"QN"}) {
      if (CompareStringOrdinal(argument + 1, -1, silent, -1, TRUE) == CSTR_EQUAL) return true;
    }
  }
  return false;
}

// 2n backslashes before a quote give n, 2n+1 give n and the quote itself.
WideText QuotedArgument(const wchar_t* argument) {
  bool plain = argument[0] != L'\0';
  for (const wchar_t* c = argument; *c; ++c) plain = plain && *c != L' ' && *c != L'\t' && *c != L'\n' && *c != L'\v' && *c != L'"';
  if (plain) return argument;
  WideText quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t* c = argument; *c; ++c) {
    if (*c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.Append(*c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted.Append(*c);
  }
  quoted.Append(2 * backslashes, L'\\');
  return quoted.Append(L'"');
}

namespace {

// The installer records this program, not its own file in the folder removed when it
// ends, as what a later repair starts.
void TellInstallerThePackage() {
  wchar_t own[MAX_PATH + 1] = {};
  const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH + 1);
  if (length == 0 || length > MAX_PATH) return;
  WideText name;
  for (const char* c = qlx::kSetupPackageVariable; *c; ++c) name.Append(wchar_t(*c));
  SetEnvironmentVariableW(name.c_str(), own);
}

}  // namespace

InstallerRun RunInstaller(const WideText& installer, const OwnArguments& arguments) {
  WideText commandLine = QuotedArgument(installer.c_str());
  for (int i = 0; i < arguments.Count(); ++i) commandLine.Append(L' ').Append(QuotedArgument(arguments[i]));
  const WideText folder = SystemFolder();
  TellInstallerThePackage();
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started = {};
  if (!CreateProcessW(installer.c_str(), commandLine.Data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.Empty() ? nullptr : folder.c_str(), &startup, &started)) {
    return {false, GetLastError()};
  }
  const platform::UniqueHandle process(started.hProcess), thread(started.hThread);
  WaitForSingleObject(process.get(), INFINITE);
  DWORD exitCode = 0;
  if (!GetExitCodeProcess(process.get(), &exitCode)) return {false, GetLastError()};
  return {true, exitCode};
}

}  // namespace qlx::package

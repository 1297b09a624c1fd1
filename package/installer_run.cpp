#include "package/installer_run.h"

#include <shellapi.h>

#include "package/system_folders.h"
#include "platform/win32/unique_handle.h"

namespace qlx::package {

std::vector<std::wstring> OwnArguments() {
  int count = 0;
  LPWSTR* split = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> arguments;
  for (int i = 1; split && i < count; ++i) arguments.emplace_back(split[i]);
  LocalFree(split);
  return arguments;
}

bool AsksForSilence(const std::vector<std::wstring>& arguments) {
  for (const std::wstring& argument : arguments) {
    if (argument.size() < 2 || (argument[0] != L'/' && argument[0] != L'-')) continue;
    for (const wchar_t* silent : {L"VERYSILENT", L"SILENT", L"S", L"QUIET", L"QN"}) {
      if (CompareStringOrdinal(argument.c_str() + 1, -1, silent, -1, TRUE) == CSTR_EQUAL) return true;
    }
  }
  return false;
}

// 2n backslashes before a quote give n, 2n+1 give n and the quote itself.
std::wstring QuotedArgument(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

InstallerRun RunInstaller(const std::wstring& installer, const std::vector<std::wstring>& arguments) {
  std::wstring commandLine = QuotedArgument(installer);
  for (const std::wstring& argument : arguments) commandLine += L" " + QuotedArgument(argument);
  const std::wstring folder = SystemFolder();
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started = {};
  if (!CreateProcessW(installer.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
    return {false, GetLastError()};
  }
  const platform::UniqueHandle process(started.hProcess), thread(started.hThread);
  WaitForSingleObject(process.get(), INFINITE);
  DWORD exitCode = 0;
  if (!GetExitCodeProcess(process.get(), &exitCode)) return {false, GetLastError()};
  return {true, exitCode};
}

}  // namespace qlx::package

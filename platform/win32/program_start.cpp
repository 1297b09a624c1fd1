#include <windows.h>

#include "platform/command_line.h"
#include "platform/process.h"
#include "platform/system_info.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

namespace {

// applicationName and currentFolder may be empty: the program is then the command
// line's first part, and the current folder this process's.
bool StartProcess(const std::wstring& applicationName, std::wstring commandLine, const std::wstring& currentFolder,
                  bool hidden) {
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  DWORD flags = 0;
  if (hidden) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    // A console program started from a window program would otherwise open a
    // console window of its own.
    flags = CREATE_NO_WINDOW;
  }
  PROCESS_INFORMATION started = {};
  if (!CreateProcessW(applicationName.empty() ? nullptr : applicationName.c_str(), commandLine.data(), nullptr,
                      nullptr, FALSE, flags, nullptr, currentFolder.empty() ? nullptr : currentFolder.c_str(),
                      &startup, &started)) {
    return false;
  }
  UniqueHandle process(started.hProcess);
  UniqueHandle thread(started.hThread);
  return true;
}

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments, bool hidden) {
  return StartProcess({}, ToWide(BuildCommandLine(program, arguments)), {}, hidden);
}

}  // namespace

bool StartProgramHidden(const std::string& program, const std::vector<std::string>& arguments) {
  return StartProgram(program, arguments, true);
}

bool StartProgramShown(const std::string& program, const std::vector<std::string>& arguments) {
  return StartProgram(program, arguments, false);
}

bool StartBatchHidden(const std::string& folder, const std::string& fileName) {
  const std::string system = SystemDirectory();
  if (system.empty()) return false;
  return StartProcess(ToWide(system + "\\cmd.exe"), ToWide(BatchCommandLine(fileName)), ToWide(folder), true);
}

}  // namespace qlx::platform

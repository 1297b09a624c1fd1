/*
 * Starts other programs through CreateProcessW and returns without waiting for them to finish. The
 * two public functions share one routine and differ only in whether the new program's window is
 * hidden.
 */
#include <windows.h>

#include "platform/command_line.h"
#include "platform/process.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

namespace {

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments, bool hidden) {
  // With no application name passed, CreateProcessW takes the program from the first part of this
  // line. It may also write into the buffer, so the string must not be const.
  std::wstring commandLine = ToWide(BuildCommandLine(program, arguments));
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
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup,
                      &started)) {
    return false;
  }
  // Both handles belong to the caller after a successful start; these owners release them on
  // return, and the program runs on.
  UniqueHandle process(started.hProcess);
  UniqueHandle thread(started.hThread);
  return true;
}

}  // namespace

bool StartProgramHidden(const std::string& program, const std::vector<std::string>& arguments) {
  return StartProgram(program, arguments, true);
}

bool StartProgramShown(const std::string& program, const std::vector<std::string>& arguments) {
  return StartProgram(program, arguments, false);
}

}  // namespace qlx::platform

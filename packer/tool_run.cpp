#include "packer/tool_run.h"

#ifdef _WIN32
#include <process.h>

#include "platform/command_line.h"
#include "platform/text.h"
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

namespace qlx::packer {

#ifdef _WIN32

int RunTool(const std::vector<std::string>& command) {
  // The C runtime joins the arguments with blanks as they are: each is quoted first.
  std::vector<std::wstring> quoted;
  for (const std::string& argument : command) {
    const std::u16string wide = platform::Utf8ToUtf16(platform::QuoteArgument(argument));
    quoted.emplace_back(wide.begin(), wide.end());
  }
  std::vector<const wchar_t*> argv;
  for (const std::wstring& argument : quoted) argv.push_back(argument.c_str());
  argv.push_back(nullptr);
  const std::u16string program = platform::Utf8ToUtf16(command.front());
  const intptr_t status = _wspawnvp(_P_WAIT, std::wstring(program.begin(), program.end()).c_str(), argv.data());
  return status < 0 ? -1 : int(status);
}

#else

extern "C" char** environ;

int RunTool(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  // posix_spawnp reports a missing program through the child's exit status 127.
  return WIFEXITED(status) && WEXITSTATUS(status) != 127 ? WEXITSTATUS(status) : -1;
}

#endif

}  // namespace qlx::packer

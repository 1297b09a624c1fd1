// Program entry of Uninstall: the command line first (help, errors); then either the
// run without pages, or start-up as the first event and the pages' events on this one
// thread until a page ends the program.
#include "foundation/process_control.h"
#include "platform/command_line.h"
#include "platform/exit_code.h"
#include "platform/ui.h"
#include "platform/ui_native.h"
#include "uninstaller/unattended.h"
#include "uninstaller/uninstaller.h"
#include "wizard/command_answer.h"

int wmain() {
  using qlx::wizard::Program;
  const std::vector<std::string> arguments = qlx::platform::ProgramArguments();
  const qlx::wizard::ParsedCommandLine parsed = qlx::wizard::ParseCommandOptions(arguments, Program::Uninstaller);
  if (const std::optional<int> end = qlx::wizard::AnswerHelpOrError(parsed, arguments, Program::Uninstaller)) return *end;
  // The AutoCAD test of the version page is answered meanwhile.
  qlx::StartReadingRunningProcesses();
  const qlx::wizard::CommandOptions options = qlx::wizard::ForThisDesktop(parsed.options);
  if (options.Unattended()) return qlx::uninstaller::RunUnattendedRemoval(options);
  qlx::uninstaller::Uninstaller uninstaller;
  qlx::platform::native::RunAtBoundary([&uninstaller] { uninstaller.Start(); });
  qlx::platform::RunMessageLoop();
  return qlx::platform::kExitSuccess;
}

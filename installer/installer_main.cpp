// Program entry of QlxInstaller: the command line first (help, errors); then either the
// run without pages (also whenever nobody sees the desktop), or one copy at a time,
// start-up as the first event and the pages' events on this one thread until a page
// ends the program.
#include "foundation/process_control.h"
#include "foundation/system_facts.h"
#include "installer/unattended.h"
#include "installer/wizard.h"
#include "platform/command_line.h"
#include "platform/exit_code.h"
#include "platform/file_system.h"
#include "platform/single_instance.h"
#include "platform/ui.h"
#include "platform/ui_native.h"
#include "wizard/command_answer.h"

int wmain() {
  using qlx::wizard::Program;
  const std::vector<std::string> arguments = qlx::platform::ProgramArguments();
  const qlx::wizard::ParsedCommandLine parsed = qlx::wizard::ParseCommandOptions(arguments, Program::Installer);
  if (const std::optional<int> end = qlx::wizard::AnswerHelpOrError(parsed, arguments, Program::Installer)) return *end;
  const qlx::wizard::CommandOptions options = qlx::wizard::ForThisDesktop(parsed.options);
  // Configuration, detection and the hidden pages go on while the processes are read;
  // the pre-install checks take the answer. First of all, though the reading's library
  // loads hold up the welcome page's windows under Wine: they take the loader's lock at
  // any start, and a start after the windows only left the checks waiting longer.
  qlx::StartReadingRunningProcesses();
  // The run without pages makes sure of one copy itself once it has read the
  // configuration, so that its log names the product and says why it stood back.
  if (options.Unattended()) return qlx::installer::RunUnattendedInstallation(options);
  // Before any page, so a second copy asks and shows nothing: it just ends.
  const qlx::platform::SingleInstance instance(qlx::FileNameOf(qlx::platform::ProgramFilePath()));
  if (instance.AnotherCopyRunning()) return qlx::platform::kExitRetryLater;
  qlx::installer::Wizard wizard;
  qlx::platform::native::RunAtBoundary([&wizard] { wizard.Start(); });
  qlx::platform::RunMessageLoop();
  return qlx::platform::kExitSuccess;
}

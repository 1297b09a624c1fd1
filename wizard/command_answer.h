#pragma once
// What a program does with its command line before anything else: a help request or a
// command line that is not sound ends the run here.
#include <optional>
#include <string>
#include <vector>

#include "wizard/command_options.h"

namespace qlx::wizard {

// /? or /HELP: the switch list in a message box, kExitSuccess. A command line that is
// not sound: kExitBadCommandLine, with what is wrong in a message box with the switch
// list. Either goes only into the log when a /SILENT, /VERYSILENT or /REPAIR switch, or
// a process without a desktop anyone sees, shows nobody is there to read it. nullopt:
// go on with parsed.options.
std::optional<int> AnswerHelpOrError(const ParsedCommandLine& parsed, const std::vector<std::string>& arguments,
                                     Program program);

// Without a desktop anyone sees (session 0, a service, the local system account of a
// deployment tool), nobody can answer a page or a message box: a run that would show
// the wizard goes on as /VERYSILENT, answering every question as documented.
CommandOptions ForThisDesktop(CommandOptions options);

}  // namespace qlx::wizard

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
// list, or only in the log when a /SILENT or /VERYSILENT switch shows nobody is there
// to read it. nullopt: go on with parsed.options.
std::optional<int> AnswerHelpOrError(const ParsedCommandLine& parsed, const std::vector<std::string>& arguments,
                                     Program program);

}  // namespace qlx::wizard

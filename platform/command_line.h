#pragma once
// Command lines in the form Windows programs split back into arguments
// (the C runtime's and CommandLineToArgvW's rules).
#include <string>
#include <vector>

namespace qlx::platform {

// One argument, quoted when it holds a blank or a quote or is empty, with the
// backslashes and quotes inside escaped so it comes back unchanged.
std::string QuoteArgument(const std::string& argument);

// The program, then every argument, separated by single blanks.
std::string BuildCommandLine(const std::string& program, const std::vector<std::string>& arguments);

// The arguments after the program name of a whole command line, split back as
// CommandLineToArgvW does: the program name ends at its closing quote or first blank;
// then 2n backslashes before a quote give n and the quote opens or closes a quoted
// part, 2n+1 give n and a literal quote, "" inside a quoted part is a literal quote.
std::vector<std::string> SplitArguments(const std::string& commandLine);

// cmd.exe /d /e:on /v:off /c "".\fileName"": no AutoRun commands, command extensions
// on and delayed expansion off whatever the machine's settings, the outer quotes the
// ones cmd strips, and a path that names the file in the current folder only.
std::string BatchCommandLine(const std::string& fileName);

// This program's own arguments (none in the headless build).
std::vector<std::string> ProgramArguments();

}  // namespace qlx::platform

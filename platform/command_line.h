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

}  // namespace qlx::platform

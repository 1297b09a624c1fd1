#pragma once
// qlxcheck's command line and what it runs.
#include <iosfwd>
#include <string>
#include <vector>

namespace qlx::checker {

inline constexpr int kExitClean = 0;
inline constexpr int kExitErrors = 1;
inline constexpr int kExitUnreadable = 2;  // a file cannot be read, or the command line is wrong

// arguments: without the program name, UTF-8.
int RunQlxCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace qlx::checker

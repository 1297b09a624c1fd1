// qlxcheck: checks a product's configuration files before they ship, and prints what
// an installation or a removal would do. Output is UTF-8.
#include <iostream>
#include <string>
#include <vector>

#include "checker/command.h"
#include "platform/command_line.h"

#ifdef _WIN32
int wmain() {
  return qlx::checker::RunQlxCheck(qlx::platform::ProgramArguments(), std::cout, std::cerr);
}
#else
int main(int argc, char** argv) {
  return qlx::checker::RunQlxCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
#endif

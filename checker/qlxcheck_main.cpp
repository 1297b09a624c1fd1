// qlxcheck: checks a product's configuration files before they ship, and prints what
// an installation or a removal would do. Output is UTF-8.
#include <iostream>
#include <string>
#include <vector>

#include "checker/command.h"
#include "platform/text.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    const std::wstring argument(argv[i]);
    arguments.push_back(qlx::platform::Utf16ToUtf8(std::u16string(argument.begin(), argument.end())));
  }
  return qlx::checker::RunQlxCheck(arguments, std::cout, std::cerr);
}
#else
int main(int argc, char** argv) {
  return qlx::checker::RunQlxCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
#endif

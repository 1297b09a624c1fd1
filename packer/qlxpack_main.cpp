// qlxpack: makes one signed package program from a product's setup folder, on the
// vendor's build machine. Output is UTF-8.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "packer/pack_command.h"
#include "platform/command_line.h"

namespace {

// The package program is looked for beside qlxpack unless --stub names it.
constexpr char kStubName[] = "qlxstub.exe";

std::string StubBeside(const std::filesystem::path& program) {
  const std::u8string text = (program.parent_path() / kStubName).u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

#ifdef _WIN32
int wmain(int, wchar_t** argv) {
  return qlx::packer::RunQlxPack(qlx::platform::ProgramArguments(), StubBeside(std::filesystem::path(argv[0])),
                                 std::cout, std::cerr);
}
#else
int main(int argc, char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return qlx::packer::RunQlxPack(std::vector<std::string>(argv + 1, argv + argc), StubBeside(self), std::cout,
                                 std::cerr);
}
#endif

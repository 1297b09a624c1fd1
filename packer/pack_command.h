#pragma once
// qlxpack's command line: pack a setup folder into one package, sign it, verify one.
#include <iosfwd>
#include <string>
#include <vector>

namespace qlx::packer {

inline constexpr int kExitPacked = 0;
inline constexpr int kExitRefused = 1;  // the folder is refused, or packing, signing or verifying failed
inline constexpr int kExitUsage = 2;

// arguments: without the program name, UTF-8. defaultStub: the package program beside
// qlxpack, used without --stub.
int RunQlxPack(const std::vector<std::string>& arguments, const std::string& defaultStub, std::ostream& out,
               std::ostream& err);

}  // namespace qlx::packer

#pragma once
// Macros in the values: unknown tokens, and tokens that have no value at the moment the
// program expands that value, so that they stay in the text as written.
#include <string>

#include "checker/config_file.h"
#include "checker/finding.h"

namespace qlx::checker {

enum MacroToken : unsigned {
  kPrdEnName = 1u << 0,
  kCurDirPth = 1u << 1,
  kSysDirPth = 1u << 2,
  kSrdDirPth = 1u << 3,
  kIstDirPth = 1u << 4,
  kModPlfSys = 1u << 5,
  kModAppPlf = 1u << 6,
  kRegKeyStr = 1u << 7,
};
inline constexpr unsigned kFolderTokens = kPrdEnName | kCurDirPth | kSysDirPth | kSrdDirPth | kIstDirPth;
inline constexpr unsigned kPlatformTokens = kModPlfSys | kModAppPlf | kRegKeyStr;
inline constexpr unsigned kAllTokens = kFolderTokens | kPlatformTokens;

// One place where a program expands a value.
struct MacroUse {
  unsigned known = kAllTokens;  // tokens with a value then
  unsigned defaults = 0;        // tokens that hold only a default then
  std::string when;             // why the others have none: "... when <when>"
};

// The use of every expanded field of the given list or key.
MacroUse UseOfListField(Program program, const std::string& section, bool platformSection);
MacroUse UseOfProductPath(Program program, size_t field);
MacroUse UseOfCadLocation();

void CheckMacros(int line, const std::string& what, const std::string& text, const MacroUse& use,
                 Findings& findings);
// A field the program uses as written.
void CheckNotExpanded(int line, const std::string& what, const std::string& text, Findings& findings);

}  // namespace qlx::checker

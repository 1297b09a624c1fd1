#pragma once
// Value macros: the $(Name) tokens a configuration value uses for folders and keys
// that are known only on the target machine or while one AutoCAD version is worked on.
#include <cstddef>
#include <string>

namespace qlx {

// The values the eight tokens stand for at one moment of a run. Each program fills
// it from its own state (installer state, uninstall context), so this layer knows
// neither. An empty value means "not known yet": its token stays in the text.
struct MacroValues {
  std::string productEnglishName;  // $(PrdEnName)
  std::string programFolder;       // $(CurDirPth): folder of the running program
  std::string systemFolder;        // $(SysDirPth)
  std::string sharedFolder;        // $(SrdDirPth)
  std::string installFolder;       // $(IstDirPth)
  std::string platformSystem;      // $(ModPlfSys): "平台系统" of the current platform
  std::string platformName;        // $(ModAppPlf): "适用平台" of the current platform
  std::string registryKeyText;     // $(RegKeyStr): "注册项值" of the current platform
};

// No Windows path or registry key is longer; values that bring in later tokens would
// otherwise multiply (four levels of 32 tokens each make a gigabyte).
inline constexpr size_t kExpandedLengthLimit = 32767;

// Replaces the tokens one after the other in the order above, every occurrence, exact
// and case-sensitive. Text a token brings in is scanned only for later tokens. The
// result is cut after kExpandedLengthLimit bytes; later tokens only search what is kept.
std::string ExpandMacros(const std::string& text, const MacroValues& values);

// True when one of the eight tokens is still in the text, i.e. the text was expanded
// while that token's value was empty and cannot name the place it was written for.
bool HasUnexpandedMacro(const std::string& text);

}  // namespace qlx

#pragma once
// The texts in which the two programs' shared pages differ.
#include <string>

namespace qlx::wizard {

struct ProgramTexts {
  const char* titleSuffix;     // after the title stem in every window title
  const char* cancelQuestion;  // asked when the user cancels
  const char* failureSuffix;   // after product and version in a run-time failure message
};

inline constexpr ProgramTexts kInstallerTexts{"安装程序", "安装尚未完成，是否真的要退出安装？", "安装失败！"};
inline constexpr ProgramTexts kUninstallerTexts{"卸载程序", "卸载尚未完成，是否真的要退出卸载？", "卸载失败！"};

// The title of every window of a program: the title stem, then the program's suffix.
inline std::string WindowTitle(const std::string& titleStem, const ProgramTexts& texts) {
  return titleStem + texts.titleSuffix;
}

}  // namespace qlx::wizard

#pragma once
// The installer-wide values every page reads and writes; one instance per run.
#include <cstdint>
#include <string>

#include "config/program_context.h"

namespace qlx::installer {

struct InstallerState : ProgramContext {
  bool alreadyInstalled = false;  // installed for at least one listed version
  bool anySelected = false;       // at least one version ticked
  // 64 bits so that a payload beyond 2 GB is neither negative nor zero.
  int64_t requiredBytes = 0;
};

// Window title of every installer page.
std::string WindowTitle(const std::string& titleStem);
// "欢迎使用 " + English name + version + " 安装程序。"
std::string WelcomeLine(const ProductInfo& product);
}  // namespace qlx::installer

#pragma once
// The installer-wide values every page reads and writes; one instance per run.
#include <cstdint>
#include <string>

#include "config/current_platform.h"
#include "config/macros.h"
#include "config/product_info.h"

namespace qlx::installer {

struct InstallerState {
  ProductInfo product;
  std::string titleStem;
  bool windows64 = false;
  std::string installerFolder;       // $(CurDirPth), no trailing "\"
  std::string systemFolder;          // $(SysDirPth), the SysWOW64 form on 64-bit Windows
  std::string commonProgramsFolder;  // all-users Start menu Programs
  std::string installFolder;         // $(IstDirPth)
  std::string sharedFolder;          // $(SrdDirPth)
  bool alreadyInstalled = false;     // installed for at least one listed version
  bool anySelected = false;          // at least one version ticked
  // 64 bits so that a payload beyond 2 GB is neither negative nor zero.
  int64_t requiredBytes = 0;
  CurrentPlatform current;

  // The values the eight macro tokens stand for right now.
  MacroValues Macros() const;
};

// Window title of every installer page.
std::string WindowTitle(const std::string& titleStem);
// "欢迎使用 " + English name + version + " 安装程序。"
std::string WelcomeLine(const ProductInfo& product);
// "\" + series + "\" + English name + version: every accepted install folder ends so.
std::string ProductFolderSuffix(const ProductInfo& product);
}  // namespace qlx::installer

#pragma once
// The uninstaller-wide values start-up fills and every page reads; one per run.
#include <string>

#include "config/current_platform.h"
#include "config/macros.h"
#include "config/product_info.h"

namespace qlx::uninstaller {

struct UninstallContext {
  bool windows64 = false;
  std::string ownFolder;             // $(CurDirPth), no trailing "\"
  std::string programStem;           // the program's file name without extension
  std::string systemFolder;          // $(SysDirPth), the SysWOW64 form on 64-bit Windows
  ProductInfo product;
  std::string titleStem;
  std::string commonProgramsFolder;  // all-users Start menu Programs
  std::string installFolder;         // $(IstDirPth), "" when no installation is recorded
  std::string sharedFolder;          // $(SrdDirPth)
  // Nothing installed stays: the shared parts, the uninstall entry, the configuration
  // file and the program itself go too.
  bool fullRemoval = false;
  CurrentPlatform current;

  // Own folder + "\" + program stem + ".ini".
  std::string ConfigurationPath() const;
  // The caption of every page.
  std::string WindowTitle() const;
  // The values the eight macro tokens stand for right now.
  MacroValues Macros() const;
};

}  // namespace qlx::uninstaller

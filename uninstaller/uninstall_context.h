#pragma once
// The uninstaller-wide values start-up fills and every page reads; one per run.
#include <string>

#include "config/program_context.h"

namespace qlx::uninstaller {

// installFolder is "" when no installation is recorded.
struct UninstallContext : ProgramContext {
  std::string programStem;  // the program's file name without extension
  // Nothing installed stays: the shared parts, the uninstall entry, the configuration
  // file and the program itself go too.
  bool fullRemoval = false;

  // Own folder + "\" + program stem + ".ini".
  std::string ConfigurationPath() const;
  // The caption of every page.
  std::string WindowTitle() const;
};

}  // namespace qlx::uninstaller

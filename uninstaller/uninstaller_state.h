#pragma once
// The uninstaller's page texts that depend on the product. The run's state lives in the
// session (plans/uninstall_session.h).
#include <string>

#include "plans/uninstall_session.h"
#include "wizard/program_texts.h"

namespace qlx::uninstaller {

// Window title of every uninstaller page (wizard::WindowTitle with the uninstaller's texts).
inline std::string WindowTitle(const std::string& titleStem) {
  return wizard::WindowTitle(titleStem, wizard::kUninstallerTexts);
}

}  // namespace qlx::uninstaller

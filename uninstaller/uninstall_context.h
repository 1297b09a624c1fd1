#pragma once
// The uninstaller's caption, built from the session's context.
#include <string>

#include "plans/uninstall_session.h"
#include "wizard/program_texts.h"

namespace qlx::uninstaller {

// The caption of every page.
inline std::string WindowTitle(const UninstallContext& context) {
  return wizard::WindowTitle(context.titleStem, wizard::kUninstallerTexts);
}

}  // namespace qlx::uninstaller

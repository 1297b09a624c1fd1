/*
 * Derives the configuration file's path, beside the program and under its stem, and the caption
 * from the context's fields.
 */
#include "uninstaller/uninstall_context.h"

#include "wizard/program_texts.h"

namespace qlx::uninstaller {

std::string UninstallContext::ConfigurationPath() const { return programFolder + "\\" + programStem + ".ini"; }

std::string UninstallContext::WindowTitle() const { return titleStem + wizard::kUninstallerTexts.titleSuffix; }

}  // namespace qlx::uninstaller

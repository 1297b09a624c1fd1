#include "uninstaller/uninstall_context.h"

#include "wizard/program_texts.h"

namespace qlx::uninstaller {

std::string UninstallContext::ConfigurationPath() const { return ownFolder + "\\" + programStem + ".ini"; }

std::string UninstallContext::WindowTitle() const { return titleStem + wizard::kUninstallerTexts.titleSuffix; }

MacroValues UninstallContext::Macros() const {
  MacroValues values;
  values.productEnglishName = product.productEnglishName;
  values.programFolder = ownFolder;
  values.systemFolder = systemFolder;
  values.sharedFolder = sharedFolder;
  values.installFolder = installFolder;
  return WithCurrentPlatform(values, current);
}

}  // namespace qlx::uninstaller

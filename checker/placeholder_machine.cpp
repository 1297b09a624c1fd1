#include "checker/placeholder_machine.h"

#include "config/product_info.h"

namespace qlx::checker {

PlaceholderMachine::PlaceholderMachine(const ProductInfo& product)
    : installFolder("C:\\Program Files (x86)" + ProductFolderSuffix(product)) {}

MacroValues PlaceholderMachine::Macros(const ProductInfo& product) const {
  MacroValues macros;
  macros.productEnglishName = product.productEnglishName;
  macros.programFolder = programFolder;
  macros.systemFolder = systemFolder;
  macros.installFolder = installFolder;
  macros.sharedFolder = SharedFolderOf(installFolder, product);
  return macros;
}

std::vector<std::string> PlaceholderMachine::Describe() const {
  return {"$(CurDirPth) = " + programFolder, "$(SysDirPth) = " + systemFolder,
          "$(IstDirPth) = " + installFolder, "Windows system folder = " + windowsSystemFolder,
          "Start menu Programs = " + commonProgramsFolder};
}

}  // namespace qlx::checker

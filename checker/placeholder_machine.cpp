/*
 * Supplies fixed folder paths for a product, so that values can be expanded without a real
 * installation.
 */
#include "checker/placeholder_machine.h"

#include "config/product_info.h"

namespace qlx::checker {

PlaceholderMachine::PlaceholderMachine(const ProductInfo& product)
    : installFolder("C:\\Program Files (x86)" + ProductFolderSuffix(product)) {}

MacroValues PlaceholderMachine::Macros(const ProductInfo& product) const {
  // Going through FillContext keeps these macros equal to those of a context filled for a program.
  ProgramContext context;
  FillContext(product, context);
  return context.Macros();
}

void PlaceholderMachine::FillContext(const ProductInfo& product, ProgramContext& context) const {
  context.product = product;
  context.programFolder = programFolder;
  context.systemFolder = systemFolder;
  context.commonProgramsFolder = commonProgramsFolder;
  context.installFolder = installFolder;
  // Derived from installFolder, so a caller that changes that folder must do so before this call.
  context.sharedFolder = SharedFolderOf(installFolder, product);
}

std::vector<std::string> PlaceholderMachine::Describe() const {
  return {"$(CurDirPth) = " + programFolder, "$(SysDirPth) = " + systemFolder,
          "$(IstDirPth) = " + installFolder, "Windows system folder = " + windowsSystemFolder,
          "Start menu Programs = " + commonProgramsFolder};
}

}  // namespace qlx::checker

/*
 * Copies the product name and the current folders into fresh macro values; a folder changed later
 * needs another call to Macros.
 */
#include "config/program_context.h"

namespace qlx {

MacroValues ProgramContext::Macros() const {
  MacroValues values;
  values.productEnglishName = product.productEnglishName;
  values.programFolder = programFolder;
  values.systemFolder = systemFolder;
  values.sharedFolder = sharedFolder;
  values.installFolder = installFolder;
  return values;
}

}  // namespace qlx

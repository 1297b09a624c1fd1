/*
 * Builds the script text from the catalogue; the resource name and the file name both come from
 * ResourceNameOf, so they stay in step.
 */
#include "icons/generator/icon_resource_script.h"

#include <stdexcept>

namespace qlx::icons {

std::string BitmapFileNameOf(std::string_view code) { return ResourceNameOf(code) + ".bmp"; }

std::string BitmapStatements(const std::vector<IconEntry>& icons, const std::string& bitmapFolder) {
  // The folder is written between double quotes, and one inside it would end the string early.
  if (bitmapFolder.find('"') != std::string::npos)
    throw std::invalid_argument("a resource script cannot quote the folder " + bitmapFolder);
  std::string script;
  for (const IconEntry& icon : icons) {
    script += ResourceNameOf(icon.code) + " BITMAP \"" + bitmapFolder + "/" +
              BitmapFileNameOf(icon.code) + "\"\n";
  }
  return script;
}

}  // namespace qlx::icons

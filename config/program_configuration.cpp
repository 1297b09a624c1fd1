/*
 * Derives the configuration path from the program's own path: "C:\a\setup.v2.exe" gives
 * "C:\a\setup.v2.ini", because only the last dot ends the stem.
 */
#include "config/program_configuration.h"

#include "foundation/system_facts.h"

namespace qlx {

// A path without a backslash has no folder part and gives "".
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string ConfigurationPathFor(const std::string& programFilePath) {
  const std::string fileName = FileNameOf(programFilePath);
  const size_t dot = fileName.rfind('.');
  const std::string stem = dot == std::string::npos ? fileName : fileName.substr(0, dot);
  return FolderOf(programFilePath) + "\\" + stem + ".ini";
}

}  // namespace qlx

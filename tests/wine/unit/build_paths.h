#pragma once
// Windows paths of files in the win64 build folder, which Wine shows on drive Z:
// (the host's root).
#include <cstdlib>
#include <string>

namespace qlx::wine_test {

// `relative` uses forward slashes, as CMake names build outputs.
inline std::string BuildFolderFile(const std::string& relative) {
  const char* buildDir = std::getenv("QLX_BUILD_DIR");
  std::string path = "Z:" + std::string(buildDir == nullptr ? "" : buildDir) + "/" + relative;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

}  // namespace qlx::wine_test

#pragma once
// Where each program finds its configuration: the file beside the program, named after
// it.
#include <string>

namespace qlx {

// The folder part of a path, without the trailing "\" ("C:" for "C:\x.exe").
std::string FolderOf(const std::string& path);

// Program folder + "\" + program file name without extension + ".ini".
std::string ConfigurationPathFor(const std::string& programFilePath);

}  // namespace qlx

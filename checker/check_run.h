#pragma once
// The whole check of an install configuration and, optionally, its uninstall partner.
#include <string>
#include <vector>

#include "checker/config_file.h"
#include "checker/finding.h"

namespace qlx::checker {

struct CheckedFile {
  std::string name;  // as given on the command line
  const ConfigFile* file = nullptr;
};

struct CheckReport {
  std::vector<std::string> lines;  // findings, file by file in line order, then the summary
  bool hasErrors = false;
};

// files: the install configuration first, then (optionally) the uninstall configuration.
CheckReport CheckConfigurations(const std::vector<CheckedFile>& files);

}  // namespace qlx::checker

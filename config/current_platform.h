#pragma once
// The values of the platform section being worked on; each program keeps one in its
// state, and the platform tokens of the value macros read it.
#include <string>

#include "config/macros.h"

namespace qlx {

struct CurrentPlatform {
  std::string platformName;      // $(ModAppPlf)
  std::string platformSystem;    // $(ModPlfSys)
  std::string platformLanguage;
  std::string productPath;
  std::string registryKeyText;   // $(RegKeyStr)
  std::string cadLocation;
  std::string lineText;

  void Clear() { *this = CurrentPlatform{}; }
};

// values with its three platform tokens taken from current.
MacroValues WithCurrentPlatform(MacroValues values, const CurrentPlatform& current);

}  // namespace qlx

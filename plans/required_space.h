#pragma once
// The bytes an installation of the ticked versions needs: their product folders and,
// when those hold anything, the common files.
#include <cstdint>
#include <vector>

#include "config/macros.h"
#include "foundation/ini_file.h"

namespace qlx::installer {

// Sections: the platform sections of the ticked versions; programValues: the program's
// macro values, whose platform values each section replaces with its own.
int64_t RequiredBytes(const IniFile& ini, const MacroValues& programValues, const std::vector<int>& sections);

}  // namespace qlx::installer

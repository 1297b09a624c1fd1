#pragma once
// Numbered lists: keys after a gap or beyond the bound, which are never read; entries
// with the wrong number of fields; hives that end a list.
#include "checker/config_file.h"
#include "checker/finding.h"
#include "checker/macro_checks.h"
#include "config/numbered_list.h"

namespace qlx::checker {

// Whether key is prefix + anything (letter case ignored, as the programs compare keys).
bool HasListPrefix(const std::string& key, const ListSpec& list);

// use: when the program expands the list's expanded fields.
void CheckList(const ConfigFile& file, const ListSpec& list, const MacroUse& use, Findings& findings);

}  // namespace qlx::checker

#pragma once
// The one reader of the configuration's numbered lists ("进程-0", "进程-1", ...).
#include <cstddef>
#include <string>
#include <vector>

#include "config/macros.h"
#include "foundation/ini_file.h"

namespace qlx {

// How one numbered list is written in the configuration file.
struct ListSpec {
  std::string section;
  std::string keyPrefix;
  int lastNumber = 0;      // inclusive
  size_t fieldCount = 1;   // 1: the value is one field as written, "|" included
  std::vector<size_t> expandedFields;  // zero-based fields passed through ExpandMacros
  bool hiveEndsList = false;  // field 0 names a hive; any other text ends the list
};

using ListEntry = std::vector<std::string>;

// The value split at every "|"; no trimming, no escape. "" gives one empty field.
std::vector<std::string> SplitFields(const std::string& value);

// Reads keys prefix+0 ... prefix+lastNumber and stops at the first empty value.
// An entry with another field count is skipped and the list goes on; in a list of
// hives, an entry of the right count whose hive is neither "HKEY_USERS" nor
// "HKEY_LOCAL_MACHINE" (exact case) ends the list. The listed fields come back expanded.
std::vector<ListEntry> ReadNumberedList(const IniFile& ini, const ListSpec& list, const MacroValues& macros);

}  // namespace qlx

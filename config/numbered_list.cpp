/*
 * Turns a run of numbered keys into entries: each value is split, checked, then expanded. Because
 * expansion comes last, a "|" inside a macro's value cannot change the field count.
 */
#include "config/numbered_list.h"

#include <algorithm>

#include "config/autocad_host.h"

namespace qlx {

std::vector<std::string> SplitFields(const std::string& value) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (size_t bar = value.find('|'); bar != std::string::npos; bar = value.find('|', from)) {
    fields.push_back(value.substr(from, bar - from));
    from = bar + 1;
  }
  // The text after the last bar is a field even when empty: "a|" gives "a" and "".
  fields.push_back(value.substr(from));
  return fields;
}

namespace {

ListEntry FieldsOf(const std::string& value, const ListSpec& list) {
  if (list.fieldCount == 1) return {value};
  return SplitFields(value);
}

void ExpandListedFields(ListEntry& entry, const ListSpec& list, const MacroValues& macros) {
  for (size_t index : list.expandedFields) {
    if (index < entry.size()) entry[index] = ExpandMacros(entry[index], macros);
  }
}

}  // namespace

std::vector<ListEntry> ReadNumberedList(const IniFile& ini, const ListSpec& list, const MacroValues& macros) {
  std::vector<ListEntry> entries;
  for (int number = 0; number <= list.lastNumber; ++number) {
    const std::string value = ini.ReadString(list.section, list.keyPrefix + std::to_string(number), "");
    // A gap hides what follows: with keys 0, 1 and 3, only 0 and 1 are read.
    if (value.empty()) break;
    ListEntry entry = FieldsOf(value, list);
    // Checked before the hive: with four fields expected, "X|a" is skipped while "X|a|b|c" ends a
    // hive list.
    if (entry.size() != list.fieldCount) continue;
    if (list.hiveEndsList && !autocad::HiveRoot(entry.front())) break;
    ExpandListedFields(entry, list, macros);
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace qlx

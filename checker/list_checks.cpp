/*
 * Walks a numbered list from number 0 until it ends, then searches the section for keys the walk
 * did not reach. ReadEntries reports bad entries on the way and returns a ListEnd with the first
 * unread number and the reason. CheckList needs that result before it goes through the keys,
 * because the reason becomes part of the message for a stranded key.
 */
#include "checker/list_checks.h"

#include <algorithm>

#include "checker/schema.h"
#include "config/autocad_host.h"
#include "platform/text.h"

namespace qlx::checker {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

struct ListEnd {
  int number = 0;       // first number that is not read
  std::string reason;   // why the list ends there
};

// Reads the list as the programs do, reporting each entry they skip or stop at.
void CheckFieldMacros(int line, const std::string& key, const ListEntry& fields, const ListSpec& list,
                      const MacroUse& use, Findings& findings) {
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string what = Quoted(key) + " field " + std::to_string(i + 1);
    // expandedFields holds indexes from 0, while the message counts fields from 1.
    const bool expanded = std::find(list.expandedFields.begin(), list.expandedFields.end(), i) != list.expandedFields.end();
    if (expanded) {
      CheckMacros(line, what, fields[i], use, findings);
    } else {
      CheckNotExpanded(line, what, fields[i], findings);
    }
  }
}

// A wrong field count skips one entry and reading goes on; an empty value or a bad hive ends the
// list. With keys 0, 1 and 3 the result is number 2 and the gap as reason.
ListEnd ReadEntries(const ConfigFile& file, const ListSpec& list, const MacroUse& use, Findings& findings) {
  for (int number = 0; number <= list.lastNumber; ++number) {
    const std::string key = list.keyPrefix + std::to_string(number);
    const std::string value = file.Value(list.section, key);
    if (value.empty()) return {number, "the list ends at the gap: there is no " + Quoted(key)};
    const int line = file.LineOf(list.section, key);
    // A one-field list takes the value whole, so a separator inside it does not split it.
    const ListEntry fields = list.fieldCount == 1 ? ListEntry{value} : SplitFields(value);
    if (fields.size() != list.fieldCount) {
      findings.push_back({line, Severity::Error,
                          Quoted(key) + " has " + std::to_string(fields.size()) + " fields, " +
                              std::to_string(list.fieldCount) + " expected: the entry is skipped"});
      continue;
    }
    if (list.hiveEndsList && !autocad::HiveRoot(fields[0])) {
      std::string message = Quoted(key) + ": hive " + Quoted(fields[0]) + " is not exactly " +
                            Quoted(autocad::kHiveUsers) + " or " + Quoted(autocad::kHiveLocalMachine);
      findings.push_back({line, Severity::Error, message + ": the list ends here"});
      // The bad entry itself is reported above, so the unread part starts one number later.
      return {number + 1, "the list ended at " + Quoted(key) + ", whose hive is not valid"};
    }
    CheckFieldMacros(line, key, fields, list, use, findings);
  }
  // The reason can stay empty: CheckList explains numbers above lastNumber by the bound before it
  // looks at end.reason.
  return {list.lastNumber + 1, ""};
}

}  // namespace

bool HasListPrefix(const std::string& key, const ListSpec& list) {
  return key.size() >= list.keyPrefix.size() &&
         platform::EqualsIgnoreCase(std::string_view(key).substr(0, list.keyPrefix.size()), list.keyPrefix);
}

void CheckList(const ConfigFile& file, const ListSpec& list, const MacroUse& use, Findings& findings) {
  const ListEnd end = ReadEntries(file, list, use, findings);
  const std::string last = Quoted(list.keyPrefix + std::to_string(list.lastNumber));
  for (const auto& key : file.ReadKeys(list.section)) {
    if (!HasListPrefix(key.name, list)) continue;
    const int number = SectionNumber(key.name.substr(list.keyPrefix.size()));
    std::string why;
    if (number < 0) {
      why = "numbers are decimal without leading zeros";
    } else if (number > list.lastNumber) {
      why = "the list stops at " + last;
    } else if (number > end.number || (number == end.number && key.value && !key.value->empty())) {
      why = end.reason;
    }
    if (!why.empty()) findings.push_back({key.number, Severity::Error, Quoted(key.name) + " is never read: " + why});
  }
}

}  // namespace qlx::checker

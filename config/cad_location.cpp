/*
 * Parses an install-folder entry, then reads the registry value it names.
 */
#include "config/cad_location.h"

#include "config/autocad_host.h"
#include "config/numbered_list.h"
#include "foundation/registry_ops.h"

namespace qlx {

std::optional<CadLocationEntry> ParseCadLocationEntry(const std::string& value, const MacroValues& macros) {
  const std::vector<std::string> fields = SplitFields(value);
  // The hive is compared before any expansion, so a macro in field 0 is refused. Empty fields
  // count towards the four.
  if (fields.size() != 4 || fields[0] != autocad::kHiveLocalMachine) return std::nullopt;
  return CadLocationEntry{ExpandMacros(fields[1], macros), fields[2], ViewFromText(ExpandMacros(fields[3], macros))};
}

std::string ReadCadLocation(const CadLocationEntry& entry, const std::string& platformSystem) {
  if (!Windows64Flag() && platformSystem == autocad::kSystemWin64) return "";
  // The root can be fixed because parsing accepts no other hive.
  return TrimAtNul(GetStringValue(RegRoot::LocalMachine, entry.keyPath, entry.valueName, entry.view));
}

}  // namespace qlx

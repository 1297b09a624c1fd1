#pragma once
// "REG_CAD位置": where an AutoCAD version records its install folder.
#include <optional>
#include <string>

#include "config/macros.h"
#include "platform/registry.h"

namespace qlx {

// A well-formed entry: HKEY_LOCAL_MACHINE, key path, value name, registry view.
struct CadLocationEntry {
  std::string keyPath;    // expanded
  std::string valueName;  // as written
  platform::RegView view = platform::RegView::Default;  // expanded, then converted
};

// Four fields with the first exactly "HKEY_LOCAL_MACHINE"; otherwise nullopt.
std::optional<CadLocationEntry> ParseCadLocationEntry(const std::string& value, const MacroValues& macros);

// The AutoCAD folder the entry points at, cut at its first NUL; "" when the value is
// missing, or when platformSystem is "Win64" on 32-bit Windows (such an AutoCAD
// cannot be there, whatever the registry holds).
std::string ReadCadLocation(const CadLocationEntry& entry, const std::string& platformSystem);

}  // namespace qlx

/*
 * Adds up the sizes on disk of what the given platform sections and the common files list name.
 * Paths may hold macros that depend on the current platform, so a section is made current in the
 * state before its path is expanded.
 */
#include "installer/required_space.h"

#include "config/config_lists.h"
#include "config/numbered_list.h"
#include "config/platform_entry.h"
#include "installer/disk_space.h"

namespace qlx::installer {

namespace {

int64_t ProductFolderBytes(const IniFile& ini, InstallerState& state, const std::vector<int>& sections) {
  int64_t total = 0;
  for (int section : sections) {
    // Cleared first, so that nothing of the previous section gets into this one's macros.
    state.current.Clear();
    const PlatformEntry entry = ReadPlatformEntry(ini, section);
    state.current.platformName = entry.platformName;
    // A section without a platform name ends the count, while one lacking its system or path is
    // just skipped. With sections 1, 2 and 3 and no name in 2, section 3 is not counted.
    if (entry.platformName.empty()) break;
    state.current.platformSystem = entry.platformSystem;
    if (entry.platformSystem.empty() || entry.productPath.empty()) continue;
    const std::vector<std::string> fields = SplitFields(entry.productPath);
    // The path entry must split into exactly two fields, of which the first is measured.
    if (fields.size() != 2) continue;
    total += PathSizeBytes(ExpandMacros(fields[0], state.Macros()));
  }
  return total;
}

int64_t CommonFileBytes(const IniFile& ini, const InstallerState& state) {
  int64_t total = 0;
  for (const ListEntry& entry : ReadNumberedList(ini, lists::CommonFiles(), state.Macros())) {
    total += PathSizeBytes(entry[0]);
  }
  return total;
}

}  // namespace

int64_t RequiredBytes(const IniFile& ini, InstallerState& state, const std::vector<int>& sections) {
  int64_t total = ProductFolderBytes(ini, state, sections);
  // The common files count only when the product folders hold something.
  if (total > 0) total += CommonFileBytes(ini, state);
  return total;
}

}  // namespace qlx::installer

#include "plans/required_space.h"

#include "config/config_lists.h"
#include "config/platform_entry.h"
#include "plans/disk_space.h"

namespace qlx::installer {

namespace {

int64_t ProductFolderBytes(const IniFile& ini, const MacroValues& programValues, const std::vector<int>& sections) {
  int64_t total = 0;
  for (int section : sections) {
    const PlatformSection platform = ReadPlatformSection(ini, section, programValues);
    const PlatformEntry& entry = platform.entry;
    // An unnamed platform ends the whole count, while an incomplete section below is merely
    // skipped.
    if (entry.platformName.empty()) break;
    if (entry.platformSystem.empty() || entry.productPath.empty() || !platform.productFolders) continue;
    total += PathSizeBytes(platform.productFolders->source);
  }
  return total;
}

int64_t CommonFileBytes(const IniFile& ini, const MacroValues& programValues) {
  int64_t total = 0;
  for (const lists::FileCopyEntry& file : lists::ReadCommonFiles(ini, programValues)) {
    total += PathSizeBytes(file.source);
  }
  return total;
}

}  // namespace

int64_t RequiredBytes(const IniFile& ini, const MacroValues& programValues, const std::vector<int>& sections) {
  // The ticked sections and the common files as one reading of the file, as detection
  // read them: not a look at the file before each of their keys.
  const IniFile::PinnedReads pinned(ini);
  int64_t total = ProductFolderBytes(ini, programValues, sections);
  // The common files count only when the product folders hold something.
  if (total > 0) total += CommonFileBytes(ini, programValues);
  return total;
}

}  // namespace qlx::installer

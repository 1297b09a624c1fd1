#include "config/profile_sync_records.h"

#include <vector>

#include "config/product_key.h"
#include "platform/command_line.h"

namespace qlx {

namespace {
constexpr char kFieldSeparator = '|';
}  // namespace

std::string RunValueName(const ProductInfo& info) { return ProductAndVersion(info); }

std::string SyncProgramFileName(const ProductInfo& info) { return ProductAndVersion(info) + "ProfileSync.exe"; }

std::string SyncCommandLine(const std::string& programPath, const ProductInfo& info) {
  return platform::BuildCommandLine(programPath, {kSyncKeySwitch, ProductKeyPath(info)});
}

std::string SyncRecordsKeyPath(const std::string& productKeyPath) { return productKeyPath + "\\ProfileSync"; }

std::string SyncRecordKeyPath(const std::string& productKeyPath, const std::string& markerName) {
  return SyncRecordsKeyPath(productKeyPath) + "\\" + markerName;
}

std::string SyncedFolderValueName(SyncedList list, int number) {
  return (list == SyncedList::SupportPath ? "Support-" : "Trusted-") + std::to_string(number);
}

std::string SyncedFolderText(const SyncedFolder& entry) {
  return entry.profilesKey + kFieldSeparator + entry.listName + kFieldSeparator + entry.folder;
}

std::optional<SyncedFolder> ParseSyncedFolder(SyncedList list, const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(kFieldSeparator, start);
    fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (fields.size() != 3) return std::nullopt;
  for (const std::string& field : fields) {
    if (field.empty()) return std::nullopt;
  }
  return SyncedFolder{list, fields[0], fields[1], fields[2]};
}

}  // namespace qlx

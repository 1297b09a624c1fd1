/*
 * Measures free space on a drive and the size of a file or folder tree. Failures come back as 0
 * instead of an error, so a 0 may also mean that nothing could be read.
 */
#include "plans/disk_space.h"

#include <optional>

#include "platform/file_system.h"

namespace qlx::installer {

double FreeSpaceMB(const std::string& folderText) {
  if (folderText.empty()) return 0;
  // Just the first character is used, as the drive letter: "D:\Apps\X" asks about "D:\", so the
  // folder itself need not exist yet.
  const std::optional<uint64_t> bytes = platform::FreeBytes(std::string(1, folderText[0]) + ":\\");
  return bytes ? static_cast<double>(*bytes) / 1024 / 1024 : 0;
}

namespace {

std::optional<uint64_t> FolderBytes(const std::string& folder) {
  const auto entries = platform::ListDirectory(folder);
  if (!entries) return std::nullopt;
  uint64_t total = 0;
  for (const platform::DirEntry& entry : *entries) {
    if (entry.isLink) continue;  // what a link points to is not part of the payload
    if (!entry.isDirectory) {
      total += entry.size;
      continue;
    }
    const std::optional<uint64_t> below = FolderBytes(folder + "\\" + entry.name);
    // One unreadable subfolder makes the whole result nullopt through all levels of the recursion,
    // so a partial sum is not passed off as the size.
    if (!below) return std::nullopt;
    total += *below;
  }
  return total;
}

}  // namespace

int64_t PathSizeBytes(const std::string& path) {
  if (path.empty() || !platform::PathExists(path)) return 0;
  std::optional<uint64_t> bytes;
  if (platform::IsDirectory(path)) {
    bytes = FolderBytes(path);
  } else if (const auto stamp = platform::StatFile(path)) {
    bytes = stamp->size;
  }
  // An unreadable tree ends up here as 0, and RequiredBytes then adds nothing for it.
  return bytes ? static_cast<int64_t>(*bytes) : 0;
}

}  // namespace qlx::installer

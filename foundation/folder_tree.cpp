#include "foundation/folder_tree.h"

#include "platform/file_system.h"
#include "platform/system_error.h"

namespace qlx {

namespace {

constexpr uint32_t kAccessDenied = 5;

void Notify(const AfterEachFile& afterEachFile) {
  if (afterEachFile) afterEachFile();
}

// A read-only file refuses to be replaced or deleted with "access denied": only then
// is its attribute cleared and the call tried once more, so the usual file costs one call.
bool RetryWritable(const std::string& path, const std::function<bool()>& call) {
  if (call()) return true;
  return platform::LastErrorCode() == kAccessDenied && platform::SetFileReadOnly(path, false) && call();
}

bool CopyOver(const std::string& from, const std::string& to) {
  return RetryWritable(to, [&] { return platform::CopyFileOver(from, to); });
}

// The folder exists afterwards, made now or already there.
bool EnsureFolder(const std::string& path) {
  return platform::CreateDirectoryOne(path) || platform::IsDirectory(path);
}

// A link in the source may lead anywhere, an ancestor too (copying for ever): it is
// left out and reported, never followed.
void CopyLevel(const std::string& source, const std::string& destination, std::vector<TreeFailure>& failed,
               const AfterEachFile& afterEachFile) {
  const auto entries = platform::ListDirectory(source);
  if (!entries) {
    failed.push_back({destination, platform::LastErrorCode()});
    return;
  }
  for (const auto& entry : *entries) {
    const std::string from = source + "\\" + entry.name;
    const std::string to = destination + "\\" + entry.name;
    if (entry.isLink) {
      failed.push_back({to, 0, true});
    } else if (!entry.isDirectory) {
      if (!CopyOver(from, to)) failed.push_back({to, platform::LastErrorCode()});
      Notify(afterEachFile);
    } else if (EnsureFolder(to)) {
      CopyLevel(from, to, failed, afterEachFile);
    } else {
      failed.push_back({to, platform::LastErrorCode()});
    }
  }
}

// The link goes, what it points to stays: a folder link is removed as an empty folder
// is, whatever its target holds.
void RemoveLink(const std::string& path, bool isDirectory, std::vector<TreeFailure>& left) {
  const bool removed = isDirectory ? platform::RemoveEmptyDirectory(path) : DeleteFileForGood(path);
  if (!removed) left.push_back({path, platform::LastErrorCode(), true});
}

void DeleteLevel(const std::string& folder, std::vector<TreeFailure>& left, const AfterEachFile& afterEachFile) {
  const size_t leftBefore = left.size();
  const auto entries = platform::ListDirectory(folder);
  if (!entries) {
    left.push_back({folder, platform::LastErrorCode()});
    return;
  }
  for (const auto& entry : *entries) {
    const std::string child = folder + "\\" + entry.name;
    if (entry.isLink) {
      RemoveLink(child, entry.isDirectory, left);
    } else if (entry.isDirectory) {
      DeleteLevel(child, left, afterEachFile);
    } else {
      if (!DeleteFileForGood(child)) left.push_back({child, platform::LastErrorCode()});
      Notify(afterEachFile);
    }
  }
  if (!platform::RemoveEmptyDirectory(folder) && left.size() == leftBefore) {
    left.push_back({folder, platform::LastErrorCode()});
  }
}

bool LevelHoldsNoFile(const std::string& folder) {
  const auto entries = platform::ListDirectory(folder);
  if (!entries) return false;
  for (const auto& entry : *entries) {
    if (entry.isLink) continue;
    if (!entry.isDirectory || !LevelHoldsNoFile(folder + "\\" + entry.name)) return false;
  }
  return true;
}

}  // namespace

bool CreateFolderLevels(const std::string& path) {
  std::string folder = path;
  while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  if (platform::IsDirectory(folder)) return true;
  const size_t slash = folder.find_last_of('\\');
  // Levels above are made first; a drive ("C:") or share root is never made.
  if (slash != std::string::npos && slash > 2 && !CreateFolderLevels(folder.substr(0, slash))) return false;
  return platform::CreateDirectoryOne(folder);
}

std::string FailureReason(const TreeFailure& failure) {
  if (!failure.isLink) return platform::SystemErrorText(failure.error);
  if (failure.error == 0) return "a link, not followed";
  return "a link, not removed: " + platform::SystemErrorText(failure.error);
}

std::vector<TreeFailure> CopyFolderContents(const std::string& source, const std::string& destination,
                                            const AfterEachFile& afterEachFile) {
  std::vector<TreeFailure> failed;
  if (platform::PathExists(source)) CopyLevel(source, destination, failed, afterEachFile);
  return failed;
}

bool DeleteFileForGood(const std::string& path) {
  return RetryWritable(path, [&] { return platform::DeleteFileAt(path); });
}

std::vector<TreeFailure> DeleteFolderTree(const std::string& folder, const AfterEachFile& afterEachFile) {
  std::vector<TreeFailure> left;
  if (platform::IsLink(folder)) {
    RemoveLink(folder, platform::IsDirectory(folder), left);
  } else {
    DeleteLevel(folder, left, afterEachFile);
  }
  return left;
}

bool HoldsNoFile(const std::string& folder) {
  return !platform::PathExists(folder) || platform::IsLink(folder) || LevelHoldsNoFile(folder);
}

}  // namespace qlx

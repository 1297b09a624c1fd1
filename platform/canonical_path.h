#pragma once
// The one spelling of a place that Windows would reach through any of its spellings,
// so that a check on the path and the act on it are about the same place.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qlx::platform {

// The full, long form of path: the prefixes "\\?\", "\\?\UNC\" and "\\.\" taken off,
// a mapped drive letter replaced by the share it maps, "/" read as "\", "." and ".."
// levels and the trailing dots and blanks Windows drops resolved as Windows resolves
// them, and short (8.3) names made long as far down as the path exists, the rest
// appended as written. The folders above the last level are taken where they really
// are (a junction such as "C:\Documents and Settings", a subst or network drive), the
// last level is not: a link is removed as the link itself. No trailing backslash but on
// a root ("C:\"); letter case as Windows gives it, so compare names with
// platform/file_name_case.h. nullopt when the path is not full: neither "X:\..." nor
// "\\server\share...".
std::optional<std::string> CanonicalPath(const std::string& path);

// Canonical forms of many paths in a row, such as a set of protected places: each
// drive's mapping and each folder's real place is asked once for all of them (each is
// a round trip to the system, the mapping a trip through every network provider).
class PathCanonicaliser {
 public:
  std::optional<std::string> CanonicalOf(const std::string& path);

 private:
  std::string ThroughMappedDrive(const std::string& text);
  const std::optional<std::string>& KnownRealFolder(const std::string& folder);
  std::string RealFolder(const std::string& folder);
  std::optional<std::string> InItsRealFolder(const std::string& root, const std::vector<std::string>& levels);
  std::string LongAsFarAsItExists(const std::string& full, size_t rootLength);

  std::map<char, std::optional<std::string>> driveShares_;
  std::map<std::string, std::optional<std::string>> realFolders_;
};

// path with "/" read as "\" and the device and long-path prefixes ("\\?\", "\\?\UNC\",
// "\\.\") taken off: the text Windows resolves once it has seen through them.
std::string WithoutPathPrefix(const std::string& path);

// Length of the root of a full path: 3 for "X:\...", up to the end of the share name
// for "\\server\share..."; 0 when the path is not full.
size_t FullPathRootLength(const std::string& path);

// The two steps Windows takes, each platform's own.
// What GetFullPathNameW makes of a full path; nullopt when it fails.
std::optional<std::string> FullPathName(const std::string& fullPath);
// What GetLongPathNameW makes of a path; nullopt when the path does not exist or
// cannot be read.
std::optional<std::string> LongPathName(const std::string& path);
// Where an existing folder really is, links, subst and network drives followed, as
// GetFinalPathNameByHandleW gives it without its prefix; nullopt when it cannot be told.
std::optional<std::string> FinalFolderPath(const std::string& folder);
// The name the last level of an existing path has in its folder, its long name (as
// FindFirstFileW gives it, a link's own name); nullopt when nothing is there, it
// cannot be read or the text holds a wildcard.
std::optional<std::string> LongLeafName(const std::string& path);
// The share a drive letter is mapped to ("\\server\share"), as WNetGetConnectionW tells
// it, a remembered mapping not connected now too; nullopt for any other drive.
std::optional<std::string> MappedDriveTarget(char letter);

}  // namespace qlx::platform

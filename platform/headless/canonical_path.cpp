// The headless machine's answers to GetFullPathNameW, GetLongPathNameW and
// WNetGetConnectionW, by the rules Windows applies to the text and on the in-memory file
// system with its short names and mapped drives.
#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/canonical_path.h"
#include "platform/file_system.h"
#include "platform/headless/canonical_path_control.h"
#include "platform/text.h"

namespace qlx::platform {

namespace {

// One mutex guards both maps, and each function that reads or changes them takes it for itself.
struct PathFacts {
  std::mutex mutex;
  std::map<std::string, std::string> longNames;  // upper-case folder + "\" + short name -> long name
  std::map<char, std::string> mappedDrives;      // upper-case letter -> "\\server\share"
};

// Created at the first call and shared by the whole process, so names set by one test stay until
// ForgetShortNames.
PathFacts& ThePathFacts() {
  static PathFacts names;
  return names;
}

// Trailing backslashes go because the callers write a root differently: SetShortName cuts
// "C:\Program Files (x86)" to "C:", while LongPathName looks it up under "C:\". Both must give the
// key "C:\PROGRA~2".
std::string ShortNameKey(std::string folder, const std::string& shortName) {
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return AsciiUpper(folder) + "\\" + AsciiUpper(shortName);
}

// Takes the mutex, which is not recursive, so it must not be called with the lock held. The name
// is returned as a copy, good after the lock is released.
std::optional<std::string> LongNameOf(const std::string& folder, const std::string& shortName) {
  auto& names = ThePathFacts();
  std::lock_guard lock(names.mutex);
  const auto found = names.longNames.find(ShortNameKey(folder, shortName));
  if (found == names.longNames.end()) return std::nullopt;
  return found->second;
}

std::vector<std::string> Levels(const std::string& path, size_t rootLength) {
  std::vector<std::string> levels;
  size_t from = rootLength;
  while (from <= path.size()) {
    const size_t end = std::min(path.find('\\', from), path.size());
    // Doubled backslashes, and the one right after a share's root, make empty levels, which are
    // skipped.
    if (end > from) levels.push_back(path.substr(from, end - from));
    from = end + 1;
  }
  return levels;
}

// Windows drops every trailing dot and blank of the last level, and one trailing dot
// of any other level ("a.\b" is "a\b", "a..\b" is "a.\b").
std::string TrimmedLevel(std::string level, bool last) {
  if (last) {
    while (!level.empty() && (level.back() == '.' || level.back() == ' ')) level.pop_back();
  } else if (!level.empty() && level.back() == '.') {
    level.pop_back();
  }
  return level;
}

// The folder must not be empty, as its last character is read. A drive root already ends in a
// backslash and gets no second one.
std::string WithLevel(const std::string& folder, const std::string& level) {
  return folder + (folder.back() == '\\' ? "" : "\\") + level;
}

}  // namespace

std::optional<std::string> FullPathName(const std::string& fullPath) {
  const size_t rootLength = FullPathRootLength(fullPath);
  if (rootLength == 0) return std::nullopt;
  // The backslash that belongs to a drive root does not count as a trailing one.
  const bool endsWithBackslash = fullPath.size() > rootLength && fullPath.back() == '\\';
  const std::vector<std::string> levels = Levels(fullPath, rootLength);
  std::vector<std::string> resolved;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] == ".") continue;
    if (levels[i] == "..") {
      // ".." at the root has nothing to take away and is dropped: "C:\..\a" gives "C:\a".
      if (!resolved.empty()) resolved.pop_back();
      continue;
    }
    // Before a trailing backslash even the last level loses a single dot only: "C:\a..\" gives
    // "C:\a.\", while "C:\a.." gives "C:\a".
    const std::string level = TrimmedLevel(levels[i], i + 1 == levels.size() && !endsWithBackslash);
    // A last level made of dots and blanks alone is trimmed to nothing and leaves no level behind.
    if (!level.empty()) resolved.push_back(level);
  }
  std::string full = fullPath.substr(0, rootLength);
  for (const auto& level : resolved) full = WithLevel(full, level);
  if (endsWithBackslash && !resolved.empty()) full += '\\';
  return full;
}

// Walks down from the root, making each level long before the next is looked up. A short name
// below another one is therefore found under its folder's long path, which is the form
// SetShortName has to be given.
std::optional<std::string> LongPathName(const std::string& path) {
  const size_t rootLength = FullPathRootLength(path);
  std::string longPath = path.substr(0, rootLength);
  if (rootLength != 3 || !IsDirectory(longPath)) return std::nullopt;  // drives only
  for (const auto& level : Levels(path, rootLength)) {
    std::string next = WithLevel(longPath, level);
    if (!PathExists(next)) {
      // A short name is tried only when nothing exists under the name as written. One whose long
      // name is no longer on the file system counts as missing.
      const auto longName = LongNameOf(longPath, level);
      if (!longName || !PathExists(WithLevel(longPath, *longName))) return std::nullopt;
      next = WithLevel(longPath, *longName);
    }
    longPath = next;
  }
  if (path.back() == '\\' && longPath.back() != '\\') longPath += '\\';
  return longPath;
}

std::optional<std::string> LongLeafName(const std::string& path) {
  if (path.find_first_of("*?<>\"") != std::string::npos) return std::nullopt;
  // A path that does not exist becomes empty text here and leaves through the backslash check
  // below, as does a root, which has no last level.
  std::string longPath = LongPathName(path).value_or("");
  while (longPath.size() > 3 && longPath.back() == '\\') longPath.pop_back();
  const size_t backslash = longPath.find_last_of('\\');
  if (backslash == std::string::npos || backslash + 1 == longPath.size()) return std::nullopt;
  return longPath.substr(backslash + 1);
}

std::optional<std::string> MappedDriveTarget(char letter) {
  auto& names = ThePathFacts();
  std::lock_guard lock(names.mutex);
  // The letter is put in upper case here and in SetMappedDrive, so "z" finds a drive set as "Z".
  const auto found = names.mappedDrives.find(AsciiUpper(std::string(1, letter))[0]);
  if (found == names.mappedDrives.end()) return std::nullopt;
  return found->second;
}

namespace headless {

void SetMappedDrive(char letter, const std::string& share) {
  auto& names = ThePathFacts();
  std::lock_guard lock(names.mutex);
  names.mappedDrives[AsciiUpper(std::string(1, letter))[0]] = share;
}

// longPath must not end in a backslash, or the long name stored would be empty. Text without any
// backslash is ignored, and setting the same short name again replaces the earlier entry.
void SetShortName(const std::string& longPath, const std::string& shortName) {
  const size_t backslash = longPath.find_last_of('\\');
  if (backslash == std::string::npos) return;
  auto& names = ThePathFacts();
  std::lock_guard lock(names.mutex);
  names.longNames[ShortNameKey(longPath.substr(0, backslash), shortName)] = longPath.substr(backslash + 1);
}

void ForgetShortNames() {
  auto& names = ThePathFacts();
  std::lock_guard lock(names.mutex);
  names.longNames.clear();
  names.mappedDrives.clear();
}

}  // namespace headless

}  // namespace qlx::platform

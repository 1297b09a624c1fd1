#include "engine/removal_guard.h"

#include <algorithm>

#include "engine/local_server.h"
#include "platform/canonical_path.h"
#include "platform/file_name_case.h"

namespace qlx::engine {

namespace {

// The levels after the root as written, trailing backslashes aside; nothing when the
// path is not full.
std::optional<std::vector<std::string>> WrittenLevels(const std::string& path) {
  const std::string plain = platform::WithoutPathPrefix(path);
  const size_t rootLength = platform::FullPathRootLength(plain);
  if (rootLength == 0) return std::nullopt;
  std::string rest = plain.substr(rootLength);
  if (plain[rootLength - 1] != '\\' && !rest.empty()) rest.erase(0, 1);  // the backslash after a share
  while (!rest.empty() && rest.back() == '\\') rest.pop_back();
  std::vector<std::string> levels;
  for (size_t from = 0; !rest.empty();) {
    const size_t end = rest.find('\\', from);
    levels.push_back(rest.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return levels;
}

// "." and ".." and the like name no folder of their own; Windows reads them as another.
bool IsPlainLevel(const std::string& level) { return level.find_first_not_of(". ") != std::string::npos; }

// A canonical path as its root ("C:\", "\\server\share") and the levels below it,
// each compared as the file system compares names.
using PathLevels = std::vector<std::string>;

PathLevels LevelsOf(const std::string& canonical) {
  const size_t rootLength = platform::FullPathRootLength(canonical);
  PathLevels levels = {canonical.substr(0, rootLength)};
  for (size_t from = rootLength; from < canonical.size();) {
    const size_t end = std::min(canonical.find('\\', from), canonical.size());
    if (end > from) levels.push_back(canonical.substr(from, end - from));
    from = end + 1;
  }
  return levels;
}

std::optional<PathLevels> ComparableForm(const std::string& path) {
  auto canonical = platform::CanonicalPath(path);
  if (!canonical) return std::nullopt;
  return LevelsOf(*canonical);
}

bool IsAtOrAbove(const PathLevels& path, const PathLevels& place) {
  if (path.size() > place.size()) return false;
  return std::equal(path.begin(), path.end(), place.begin(),
                    [](const std::string& a, const std::string& b) { return platform::SameFileName(a, b); });
}

bool IsDirectlyIn(const PathLevels& path, const PathLevels& folder) {
  return path.size() == folder.size() + 1 && IsAtOrAbove(folder, path);
}

// "\\server\share$..." names a whole drive or the Windows folder of a machine.
bool IsOnAdministrativeShare(const std::string& canonical, size_t rootLength) {
  return canonical.rfind("\\\\", 0) == 0 && canonical[rootLength - 1] == '$';
}

// The server of a UNC path; empty for a drive path.
std::string_view ServerOf(const std::string& path) {
  if (path.rfind("\\\\", 0) != 0) return {};
  return std::string_view(path).substr(2, path.find('\\', 2) - 2);
}

// On NTFS "C:\Windows::$INDEX_ALLOCATION" and "C:\Windows:$I30:$INDEX_ALLOCATION" are
// the folder itself, and "name:stream" a part of a file: no place of ours is named so.
bool NamesAStream(const std::string& plain) { return plain.find(':', 2) != std::string::npos; }

std::optional<std::string> ProtectedPlaceRefusal(const PathLevels& comparable, const std::string& place) {
  const std::string_view marker = kEveryFolderInside;
  const bool everyFolderInside = place.size() > marker.size() && place.ends_with(marker);
  const std::string named = everyFolderInside ? place.substr(0, place.size() - marker.size()) : place;
  const auto folder = ComparableForm(named);
  if (!folder) return std::nullopt;
  if (IsAtOrAbove(comparable, *folder)) {
    return (comparable.size() == folder->size() ? "the path is the protected folder " : "the path holds the protected folder ") +
           named;
  }
  if (everyFolderInside && IsDirectlyIn(comparable, *folder)) {
    return "the path is a folder directly in the protected folder " + named;
  }
  return std::nullopt;
}

std::optional<std::string> Refusal(const std::string& path, const std::optional<std::string>& canonical,
                                   const std::vector<std::string>& protectedPlaces) {
  if (path.empty()) return "the path is empty";
  if (path.find("$(") != std::string::npos) return "the path holds an unexpanded macro";
  const auto levels = WrittenLevels(path);
  if (!levels || !canonical) return "the path is not a full path";
  for (const auto& level : *levels) {
    if (!IsPlainLevel(level)) return "the path holds an empty level or one of dots and blanks only";
  }
  const std::string plain = platform::WithoutPathPrefix(path);
  if (NamesAStream(plain) || NamesAStream(*canonical)) return "the path names a stream (\":\" after the drive)";
  const size_t rootLength = platform::FullPathRootLength(*canonical);
  if (IsOnAdministrativeShare(*canonical, rootLength)) return "the path is on an administrative share";
  if (IsThisComputer(ServerOf(plain)) || IsThisComputer(ServerOf(*canonical))) {
    return "the path reaches this computer through a network share";
  }
  if (canonical->size() <= rootLength) return "the path is a drive or share root";
  const PathLevels comparable = LevelsOf(*canonical);
  for (const auto& place : protectedPlaces) {
    if (auto refusal = ProtectedPlaceRefusal(comparable, place)) return refusal;
  }
  return std::nullopt;
}

}  // namespace

RemovalJudgement JudgeRemoval(const std::string& path, const std::vector<std::string>& protectedPlaces) {
  const auto canonical = platform::CanonicalPath(path);
  return {canonical.value_or(path), Refusal(path, canonical, protectedPlaces)};
}

}  // namespace qlx::engine

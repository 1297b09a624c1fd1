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
  // A root such as "X:\" ends in its own backslash. After "\\server\share" the separator still
  // leads the rest and would be read as an empty first level.
  if (plain[rootLength - 1] != '\\' && !rest.empty()) rest.erase(0, 1);  // the backslash after a share
  while (!rest.empty() && rest.back() == '\\') rest.pop_back();
  std::vector<std::string> levels;
  // A doubled backslash inside the rest yields an empty level, which is kept so that Refusal can
  // reject it. A bare root yields no levels.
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

bool SameLevels(const PathLevels& a, const PathLevels& b) { return a.size() == b.size() && IsAtOrAbove(a, b); }

std::optional<std::string> Refusal(const std::string& path, const std::optional<std::string>& canonical,
                                   const ProtectedPlaceSet& protectedPlaces) {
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
  return protectedPlaces.RefusalFor(LevelsOf(*canonical));
}

}  // namespace

ProtectedPlaceSet::ProtectedPlaceSet(const std::vector<std::string>& protectedPlaces) {
  const std::string_view marker = kEveryFolderInside;
  std::vector<std::string_view> seen;  // the same text from several sources is worked out once
  platform::PathCanonicaliser canonicaliser;
  for (const auto& place : protectedPlaces) {
    const auto sameText = [&](std::string_view other) { return platform::SameFileName(other, place); };
    if (std::any_of(seen.begin(), seen.end(), sameText)) continue;
    seen.push_back(place);
    const bool everyFolderInside = place.size() > marker.size() && place.ends_with(marker);
    std::string named = everyFolderInside ? place.substr(0, place.size() - marker.size()) : place;
    const auto canonical = canonicaliser.CanonicalOf(named);
    if (!canonical) continue;
    PathLevels levels = LevelsOf(*canonical);
    const bool known = std::any_of(places_.begin(), places_.end(), [&](const Place& other) {
      return other.everyFolderInside == everyFolderInside && SameLevels(other.levels, levels);
    });
    if (!known) places_.push_back({std::move(named), std::move(levels), everyFolderInside});
  }
}

std::optional<std::string> ProtectedPlaceSet::RefusalFor(const std::vector<std::string>& levels) const {
  for (const Place& place : places_) {
    if (IsAtOrAbove(levels, place.levels)) {
      return (levels.size() == place.levels.size() ? "the path is the protected folder "
                                                   : "the path holds the protected folder ") +
             place.named;
    }
    if (place.everyFolderInside && IsDirectlyIn(levels, place.levels)) {
      return "the path is a folder directly in the protected folder " + place.named;
    }
  }
  return std::nullopt;
}

RemovalJudgement JudgeRemoval(const std::string& path, const ProtectedPlaceSet& protectedPlaces) {
  const auto canonical = platform::CanonicalPath(path);
  return {canonical.value_or(path), Refusal(path, canonical, protectedPlaces)};
}

}  // namespace qlx::engine

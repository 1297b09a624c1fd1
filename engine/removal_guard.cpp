/*
 * Decides whether a path may be removed and gives the place that decision is about. The canonical
 * form is made once and handed on together with the text as written; the tests then run in order
 * and the first that applies supplies the reason. Macros, empty levels and levels of dots are
 * looked for in the written text, while the share, root and protected-place tests use the
 * canonical form.
 */
#include "engine/removal_guard.h"

#include "config/program_configuration.h"
#include "platform/canonical_path.h"
#include "platform/text.h"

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

// The canonical form in upper case, for comparisons.
std::optional<std::string> ComparableForm(const std::string& path) {
  auto canonical = platform::CanonicalPath(path);
  if (!canonical) return std::nullopt;
  return platform::AsciiUpper(*canonical);
}

// Both texts must be in comparable form. The character after the common part has to be a
// backslash, so "C:\PROG" is not above "C:\PROGRAM FILES", but "C:" is.
bool IsAtOrAbove(const std::string& path, const std::string& place) {
  if (place.size() < path.size() || place.compare(0, path.size(), path) != 0) return false;
  return place.size() == path.size() || place[path.size()] == '\\';
}

// "\\server\share$..." names a whole drive or the Windows folder of a machine.
bool IsOnAdministrativeShare(const std::string& canonical, size_t rootLength) {
  return canonical.rfind("\\\\", 0) == 0 && canonical[rootLength - 1] == '$';
}

// For the place "C:\Users\*", the paths "C:\" and "C:\Users" are refused as above or equal, and
// "C:\Users\Ann" as directly inside. "C:\Users\Ann\Temp" passes, unless another place in the list
// covers it.
std::optional<std::string> ProtectedPlaceRefusal(const std::string& comparable, const std::string& place) {
  const std::string_view marker = kEveryFolderInside;
  const bool everyFolderInside = place.size() > marker.size() && place.ends_with(marker);
  const std::string named = everyFolderInside ? place.substr(0, place.size() - marker.size()) : place;
  const auto folder = ComparableForm(named);
  if (!folder) return std::nullopt;
  if (comparable == *folder) return "the path is the protected folder " + named;
  if (IsAtOrAbove(comparable, *folder)) return "the path holds the protected folder " + named;
  if (everyFolderInside && FolderOf(comparable) == *folder) {
    return "the path is a folder directly in the protected folder " + named;
  }
  return std::nullopt;
}

std::optional<std::string> Refusal(const std::string& path, const std::optional<std::string>& canonical,
                                   const std::vector<std::string>& protectedPlaces) {
  if (path.empty()) return "the path is empty";
  if (path.find("$(") != std::string::npos) return "the path holds an unexpanded macro";
  const auto levels = WrittenLevels(path);
  // Has to come before the tests below, which read both values without asking again.
  if (!levels || !canonical) return "the path is not a full path";
  for (const auto& level : *levels) {
    if (!IsPlainLevel(level)) return "the path holds an empty level or one of dots and blanks only";
  }
  const size_t rootLength = platform::FullPathRootLength(*canonical);
  if (IsOnAdministrativeShare(*canonical, rootLength)) return "the path is on an administrative share";
  if (canonical->size() <= rootLength) return "the path is a drive or share root";
  const std::string comparable = platform::AsciiUpper(*canonical);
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

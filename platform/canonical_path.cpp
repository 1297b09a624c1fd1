#include "platform/canonical_path.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/file_name_case.h"
#include "platform/text.h"

namespace qlx::platform {

namespace {

bool StartsWithIgnoreCase(const std::string& text, std::string_view start) {
  return text.size() >= start.size() && EqualsIgnoreCase(std::string_view(text).substr(0, start.size()), start);
}

}  // namespace

// Each prefix names the place its remainder names: a check that did not see through
// them would let the place pass.
std::string WithoutPathPrefix(const std::string& path) {
  std::string text = path;
  for (char& c : text) {
    if (c == '/') c = '\\';
  }
  for (std::string_view unc : {"\\\\?\\UNC\\", "\\\\.\\UNC\\", "\\??\\UNC\\"}) {
    if (StartsWithIgnoreCase(text, unc)) return "\\\\" + text.substr(unc.size());
  }
  for (std::string_view prefix : {"\\\\?\\", "\\\\.\\", "\\??\\"}) {
    if (StartsWithIgnoreCase(text, prefix)) return text.substr(prefix.size());
  }
  return text;
}

size_t FullPathRootLength(const std::string& path) {
  if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' && path[2] == '\\') {
    return 3;
  }
  if (path.rfind("\\\\", 0) != 0) return 0;
  const size_t serverEnd = path.find('\\', 2);
  if (serverEnd == std::string::npos || serverEnd == 2) return 0;
  const size_t shareEnd = std::min(path.find('\\', serverEnd + 1), path.size());
  return shareEnd == serverEnd + 1 ? 0 : shareEnd;
}

namespace {

std::vector<std::string> LevelsAfter(const std::string& path, size_t rootLength) {
  std::vector<std::string> levels;
  size_t from = rootLength;
  while (from < path.size()) {
    if (path[from] == '\\') {
      ++from;
      continue;
    }
    const size_t end = std::min(path.find('\\', from), path.size());
    levels.push_back(path.substr(from, end - from));
    from = end;
  }
  return levels;
}

std::string Joined(const std::string& root, const std::vector<std::string>& levels, size_t from, size_t to) {
  std::string path = root;
  for (size_t i = from; i < to; ++i) {
    if (!path.empty() && path.back() != '\\') path += '\\';
    path += levels[i];
  }
  return path;
}

// A root keeps its backslash, as "C:" alone names the current folder of drive C.
std::string WithoutTrailingBackslash(std::string path) {
  while (path.size() > FullPathRootLength(path) && path.back() == '\\') path.pop_back();
  return path;
}

bool EndsInDotOrBlank(const std::string& level) { return level.back() == '.' || level.back() == ' '; }

}  // namespace

// Where the folder really is; nullopt when that cannot be told or has no drive or share
// (a volume mounted nowhere else).
const std::optional<std::string>& PathCanonicaliser::KnownRealFolder(const std::string& folder) {
  const auto [known, added] = realFolders_.try_emplace(folder);
  if (added) {
    const auto real = FinalFolderPath(folder);
    if (real && FullPathRootLength(*real) != 0) known->second = WithoutTrailingBackslash(*real);
  }
  return known->second;
}

// The folder where it really is; as given when that cannot be told.
std::string PathCanonicaliser::RealFolder(const std::string& folder) {
  const auto& real = KnownRealFolder(folder);
  return real ? *real : WithoutTrailingBackslash(folder);
}

// An existing path as its folder's real place and its own long name there: what the
// long form made level by level below gives, in two asks instead of one for every level
// (and its folder's asked once for every path in it). nullopt when either cannot be
// told, or the folder's last level ends in a dot or blank (asked for as a folder of its
// own, it would lose them).
std::optional<std::string> PathCanonicaliser::InItsRealFolder(const std::string& root,
                                                              const std::vector<std::string>& levels) {
  if (levels.empty() || (levels.size() > 1 && EndsInDotOrBlank(levels[levels.size() - 2]))) return std::nullopt;
  const auto& folder = KnownRealFolder(Joined(root, levels, 0, levels.size() - 1));
  if (!folder) return std::nullopt;
  const auto name = LongLeafName(Joined(root, levels, 0, levels.size()));
  if (!name) return std::nullopt;
  // As the long form does, a long name keeps its letters as written: only a short
  // name is replaced.
  const std::string& leaf = levels.back();
  return Joined(*folder, {SameFileName(*name, leaf) ? leaf : *name}, 0, 1);
}

// The longest part of full that exists, made long, with the rest appended as written.
// The levels above the last are where they really are.
std::string PathCanonicaliser::LongAsFarAsItExists(const std::string& full, size_t rootLength) {
  const std::string root = full.substr(0, rootLength);
  const std::vector<std::string> levels = LevelsAfter(full, rootLength);
  if (auto existing = InItsRealFolder(root, levels)) return *std::move(existing);
  for (size_t count = levels.size() + 1; count-- > 0;) {
    // A level that still ends in a dot or blank is a name of its own inside a path, but
    // would lose them if asked for as the last level.
    if (count > 0 && count < levels.size() && EndsInDotOrBlank(levels[count - 1])) continue;
    const auto longForm = LongPathName(Joined(root, levels, 0, count));
    if (!longForm) continue;
    const std::string longPath = WithoutTrailingBackslash(*longForm);
    if (count < levels.size()) return Joined(RealFolder(longPath), levels, count, levels.size());
    const size_t rootEnd = FullPathRootLength(longPath);
    const size_t backslash = longPath.find_last_of('\\');
    if (count == 0 || rootEnd == 0 || backslash == std::string::npos) return longPath;
    const std::string parent = longPath.substr(0, std::max(backslash, rootEnd));
    return Joined(RealFolder(parent), {longPath.substr(backslash + 1)}, 0, 1);
  }
  return full;
}

// A mapped drive names a share, maybe one of this very machine: the path is judged and
// acted on there.
std::string PathCanonicaliser::ThroughMappedDrive(const std::string& text) {
  if (FullPathRootLength(text) != 3) return text;
  auto [known, added] = driveShares_.try_emplace(text[0]);
  if (added) known->second = MappedDriveTarget(text[0]);
  const auto& share = known->second;
  if (!share || FullPathRootLength(*share) == 0) return text;
  return WithoutTrailingBackslash(*share) + text.substr(2);
}

std::optional<std::string> PathCanonicaliser::CanonicalOf(const std::string& path) {
  const std::string text = ThroughMappedDrive(WithoutPathPrefix(path));
  if (FullPathRootLength(text) == 0) return std::nullopt;
  const auto full = FullPathName(text);
  if (!full) return std::nullopt;
  const size_t rootLength = FullPathRootLength(*full);
  if (rootLength == 0) return std::nullopt;
  return WithoutTrailingBackslash(LongAsFarAsItExists(*full, rootLength));
}

std::optional<std::string> CanonicalPath(const std::string& path) { return PathCanonicaliser().CanonicalOf(path); }

}  // namespace qlx::platform

#include "platform/canonical_path.h"

#include <algorithm>
#include <cctype>
#include <vector>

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

std::string WithoutTrailingBackslash(std::string path) {
  while (path.size() > 1 && path.back() == '\\') path.pop_back();
  return path;
}

// The longest part of full that exists, made long, with the rest appended as written.
std::string LongAsFarAsItExists(const std::string& full, size_t rootLength) {
  const std::string root = full.substr(0, rootLength);
  const std::vector<std::string> levels = LevelsAfter(full, rootLength);
  for (size_t count = levels.size() + 1; count-- > 0;) {
    const auto longForm = LongPathName(Joined(root, levels, 0, count));
    if (!longForm) continue;
    if (count == levels.size()) return *longForm;
    return Joined(WithoutTrailingBackslash(*longForm), levels, count, levels.size());
  }
  return full;
}

}  // namespace

std::optional<std::string> CanonicalPath(const std::string& path) {
  const std::string text = WithoutPathPrefix(path);
  if (FullPathRootLength(text) == 0) return std::nullopt;
  const auto full = FullPathName(text);
  if (!full) return std::nullopt;
  const size_t rootLength = FullPathRootLength(*full);
  if (rootLength == 0) return std::nullopt;
  const std::string canonical = LongAsFarAsItExists(*full, rootLength);
  // A root keeps its backslash, as "C:" alone names the current folder of drive C.
  return canonical.size() > rootLength ? WithoutTrailingBackslash(canonical) : canonical;
}

}  // namespace qlx::platform

#include "engine/removal_guard.h"

#include <algorithm>
#include <cctype>

#include "foundation/system_facts.h"
#include "platform/text.h"

namespace qlx::engine {

namespace {

// Shell folder numbers (CSIDL) of the places no removal may touch.
constexpr int32_t kProtectedCsidls[] = {
    2,   // the user's Start menu Programs
    5,   // the user's documents
    7,   // the user's Startup
    11,  // the user's Start menu
    16,  // the user's desktop
    22,  // the shared Start menu
    23,  // the shared Start menu Programs
    24,  // the shared Startup
    25,  // the shared desktop
    26,  // the user's roaming application data
    28,  // the user's local application data
    35,  // the shared application data
    36,  // Windows
    37,  // System32
    38,  // Program Files
    40,  // the user's profile
    41,  // SysWOW64
    42,  // Program Files (x86)
    43,  // Common Files
    44,  // Common Files (x86)
    46,  // the shared documents
};

std::string Normalised(const std::string& path) {
  std::string text = platform::AsciiUpper(path);
  for (char& c : text) {
    if (c == '/') c = '\\';
  }
  while (!text.empty() && text.back() == '\\') text.pop_back();
  return text;
}

bool IsDriveForm(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])) &&
         (path.size() == 2 || path[2] == '\\');
}

// The levels after "X:" or after "\\server\share"; nothing when the path is not full.
std::optional<std::vector<std::string>> LevelsBelowRoot(const std::string& path) {
  size_t start = 0;
  if (IsDriveForm(path)) {
    start = 2;
  } else if (path.rfind("\\\\", 0) == 0) {
    const size_t server = path.find('\\', 2);
    if (server == std::string::npos || server == 2) return std::nullopt;
    const size_t share = path.find('\\', server + 1);
    if (share == server + 1) return std::nullopt;
    start = share == std::string::npos ? path.size() : share;
  } else {
    return std::nullopt;
  }
  std::vector<std::string> levels;
  size_t from = start;
  while (from < path.size()) {
    const size_t next = std::min(path.find('\\', from + 1), path.size());
    levels.push_back(path.substr(from + 1, next - from - 1));
    from = next;
  }
  return levels;
}

bool IsAtOrAbove(const std::string& path, const std::string& folder) {
  return folder == path || (folder.size() > path.size() && folder.compare(0, path.size(), path) == 0 &&
                            folder[path.size()] == '\\');
}

std::string ParentOf(const std::string& path) {
  const size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

}  // namespace

std::optional<std::string> RemovalRefusal(const std::string& path, const std::vector<std::string>& protectedFolders) {
  if (path.empty()) return "the path is empty";
  if (path.find("$(") != std::string::npos) return "the path holds an unexpanded macro";
  const std::string normal = Normalised(path);
  const auto levels = LevelsBelowRoot(normal);
  if (!levels) return "the path is not a full path";
  if (levels->empty()) return "the path is a drive or share root";
  for (const auto& level : *levels) {
    if (level.empty() || level == "." || level == "..") return "the path holds an empty, \".\" or \"..\" level";
  }
  for (const auto& folder : protectedFolders) {
    const std::string protectedNormal = Normalised(folder);
    if (protectedNormal.empty()) continue;
    if (protectedNormal == normal) return "the path is the protected folder " + folder;
    if (IsAtOrAbove(normal, protectedNormal)) return "the path holds the protected folder " + folder;
  }
  return std::nullopt;
}

std::vector<std::string> ProtectedFolders() {
  std::vector<std::string> folders;
  for (int32_t csidl : kProtectedCsidls) {
    const std::string folder = SpecialFolder(csidl);
    if (!folder.empty()) folders.push_back(folder);
  }
  // Windows and both system folders also when the shell does not name them.
  const std::string system = SystemFolder();
  if (!system.empty()) {
    folders.push_back(system);
    folders.push_back(ParentOf(system));
    folders.push_back(ParentOf(system) + "\\SysWOW64");
  }
  // The folder holding every user's profile ("C:\Users"), found above the user's own.
  const std::string profile = SpecialFolder(40);
  if (!profile.empty()) folders.push_back(ParentOf(Normalised(profile)));
  return folders;
}

}  // namespace qlx::engine

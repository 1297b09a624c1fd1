// In-memory stand-in for the Windows file system: drive letters with free space,
// Windows paths compared without letter case, and faults a test can inject.
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>

#include "platform/canonical_path.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/last_error.h"
#include "platform/text.h"

namespace qlx::platform {

namespace {

using headless::FileFault;
using headless::Fail;

// A path taken apart: drive letter and the levels as written, which name new entries.
struct ParsedPath {
  char drive = 0;
  std::vector<std::string> levels;
};

struct Node {
  std::string name;
  bool isDirectory = true;
  std::string content;
  uint64_t stamp = 0;
  bool readOnly = false;
  std::map<std::string, std::shared_ptr<Node>, LessIgnoreCase> children;
  std::optional<ParsedPath> linkTarget;  // set on a link; it then has no content or children
};

struct Drive {
  uint64_t freeBytes = 0;
  std::shared_ptr<Node> root;
};

struct Fault {
  ParsedPath path;
  FileFault kind;
};

struct FileSystemState {
  std::map<char, Drive> drives;
  std::vector<Fault> faults;
  std::string programFilePath;
  uint64_t writeCounter = 0;
};

constexpr uint64_t kDefaultFreeBytes = 50ull << 30;

std::recursive_mutex& StateMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

FileSystemState& State();

char DriveLetter(char letter) { return static_cast<char>(AsciiUpper(std::string(1, letter))[0]); }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// "C:\a\b", "c:/a/b\" and "C:\a\.\x\..\b" name the same place. Relative paths are not
// supported: the stand-in has no current folder.
std::optional<ParsedPath> Parse(const std::string& path) {
  if (path.size() < 2 || path[1] != ':' || !std::isalpha(static_cast<unsigned char>(path[0]))) return std::nullopt;
  if (path.size() > 2 && !IsSeparator(path[2])) return std::nullopt;
  ParsedPath parsed;
  parsed.drive = DriveLetter(path[0]);
  parsed.levels.reserve(static_cast<size_t>(std::count_if(path.begin(), path.end(), IsSeparator)));
  size_t start = 2;
  while (start < path.size()) {
    size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    const std::string_view level(path.data() + start, end - start);
    if (level == "..") {
      if (!parsed.levels.empty()) parsed.levels.pop_back();
    } else if (!level.empty() && level != ".") {
      parsed.levels.emplace_back(level);
    }
    start = end + 1;
  }
  return parsed;
}

Node* PassLinks(Node* node, int& hops);

// The node at the first levelCount levels of path, or nullptr. Links on the way are
// passed through; one at the last level is the node itself.
Node* FindLevels(const ParsedPath& path, size_t levelCount, int& hops) {
  auto drive = State().drives.find(path.drive);
  if (drive == State().drives.end()) return nullptr;
  Node* node = drive->second.root.get();
  for (size_t i = 0; i < levelCount; ++i) {
    node = PassLinks(node, hops);
    if (!node || !node->isDirectory) return nullptr;
    auto child = node->children.find(path.levels[i]);
    if (child == node->children.end()) return nullptr;
    node = child->second.get();
  }
  return node;
}

// ---- Links: resolved as Windows resolves junctions and symbolic links ----

// Windows gives up on a path that passes more links than this (a loop of links).
constexpr int kMaxLinkHops = 63;

// What node stands for once its links are followed: node itself when it is no link,
// nullptr when a link points nowhere or the links loop.
Node* PassLinks(Node* node, int& hops) {
  while (node && node->linkTarget) {
    if (++hops > kMaxLinkHops) return nullptr;
    const ParsedPath target = *node->linkTarget;
    node = FindLevels(target, target.levels.size(), hops);
  }
  return node;
}

Node* Resolved(Node* node) {
  int hops = 0;
  return PassLinks(node, hops);
}

std::string FormatPath(const ParsedPath& path) {
  std::string text(1, path.drive);
  text += ":";
  if (path.levels.empty()) return text + "\\";
  for (const auto& level : path.levels) text += "\\" + level;
  return text;
}

// ---- end of links ----

// The node at path itself: a link there is not followed.
Node* Find(const ParsedPath& path) {
  int hops = 0;
  return FindLevels(path, path.levels.size(), hops);
}

Node* FindParent(const ParsedPath& path) {
  if (path.levels.empty()) return nullptr;
  int hops = 0;
  Node* node = PassLinks(FindLevels(path, path.levels.size() - 1, hops), hops);
  return node && node->isDirectory ? node : nullptr;
}

bool Covers(const ParsedPath& outer, const ParsedPath& inner) {
  if (outer.drive != inner.drive || outer.levels.size() > inner.levels.size()) return false;
  return std::equal(outer.levels.begin(), outer.levels.end(), inner.levels.begin(), EqualsIgnoreCase);
}

bool IsDenied(const ParsedPath& path) {
  return std::any_of(State().faults.begin(), State().faults.end(), [&](const Fault& f) {
    return f.kind == FileFault::AccessDenied && Covers(f.path, path);
  });
}

bool IsInUse(const ParsedPath& path) {
  return std::any_of(State().faults.begin(), State().faults.end(), [&](const Fault& f) {
    return f.kind == FileFault::InUse && f.path.levels.size() == path.levels.size() && Covers(f.path, path);
  });
}

std::shared_ptr<Node> NewDirectory(const std::string& name) {
  return std::make_shared<Node>(Node{name, true, {}, 0, false, {}, std::nullopt});
}

// Characters Windows refuses in a file or folder name.
bool IsValidName(const std::string& name) {
  return std::none_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 32 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
  });
}

// Written files get ever-growing stamps, across resets too, so a reader that caches by
// stamp never mistakes a new file for one it saw before.
uint64_t NextStamp() {
  static uint64_t counter = 0;
  return ++counter;
}

// Puts bytes into the file at path inside an existing folder and charges the drive.
void PlaceFile(Node& folder, const ParsedPath& path, const std::string& bytes) {
  auto& file = folder.children[path.levels.back()];
  if (!file) file = std::make_shared<Node>(Node{path.levels.back(), false, {}, 0, false, {}, std::nullopt});
  Drive& drive = State().drives[path.drive];
  const uint64_t available = drive.freeBytes + file->content.size();
  drive.freeBytes = available > bytes.size() ? available - bytes.size() : 0;
  file->content = bytes;
  file->stamp = NextStamp();
}

// Stores bytes as the file at path when the folder exists, nothing forbids it and the
// drive has room for the growth; a failed write leaves the old file as it was.
bool StoreFile(const ParsedPath& path, const std::string& bytes) {
  auto folder = FindParent(path);
  if (!folder) return Fail(headless::kErrorPathNotFound);
  if (!IsValidName(path.levels.back())) return Fail(headless::kErrorInvalidName);
  if (IsDenied(path)) return Fail(headless::kErrorAccessDenied);
  if (IsInUse(path)) return Fail(headless::kErrorSharingViolation);
  auto existing = Find(path);
  if (existing && existing->linkTarget) {  // written through the link, to where it points
    if (!Resolved(existing)) return Fail(headless::kErrorPathNotFound);
    return StoreFile(*existing->linkTarget, bytes);
  }
  if (existing && (existing->isDirectory || existing->readOnly)) return Fail(headless::kErrorAccessDenied);
  const uint64_t oldSize = existing ? existing->content.size() : 0;
  if (bytes.size() > oldSize + State().drives[path.drive].freeBytes) return Fail(headless::kErrorDiskFull);
  PlaceFile(*folder, path, bytes);
  return true;
}

bool RemoveChild(const ParsedPath& path, uint64_t freedBytes) {
  auto parent = FindParent(path);
  if (!parent) return false;
  parent->children.erase(path.levels.back());
  State().drives[path.drive].freeBytes += freedBytes;
  return true;
}

void MakeAll(FileSystemState& state, const ParsedPath& path) {
  auto drive = state.drives.find(path.drive);
  if (drive == state.drives.end()) return;
  Node* node = drive->second.root.get();
  for (const auto& level : path.levels) {
    auto& slot = node->children[level];
    if (!slot) slot = NewDirectory(level);
    node = slot->linkTarget ? Resolved(slot.get()) : slot.get();
    if (!node || !node->isDirectory) return;
  }
}

void AddEmptyDrive(FileSystemState& state, char letter, uint64_t freeBytes) {
  state.drives[DriveLetter(letter)] = Drive{freeBytes, NewDirectory(std::string(1, DriveLetter(letter)) + ":")};
}

FileSystemState FreshMachine() {
  FileSystemState state;
  AddEmptyDrive(state, 'C', kDefaultFreeBytes);
  state.programFilePath = "C:\\Setup\\QlxInstaller.exe";
  for (const char* folder : {"C:\\Windows\\System32", "C:\\Windows\\SysWOW64", "C:\\Windows\\Temp",
                             "C:\\Program Files", "C:\\Program Files (x86)", "C:\\ProgramData", "C:\\Users\\Public"}) {
    MakeAll(state, *Parse(folder));
  }
  return state;
}

// Nodes are shared only within one state, never between two.
std::shared_ptr<Node> CopyTree(const Node& node) {
  auto copy = std::make_shared<Node>(node);
  for (auto& entry : copy->children) entry.second = CopyTree(*entry.second);
  return copy;
}

FileSystemState CopyState(const FileSystemState& state) {
  FileSystemState copy = state;
  for (auto& entry : copy.drives) {
    if (entry.second.root) entry.second.root = CopyTree(*entry.second.root);
  }
  return copy;
}

FileSystemState& State() {
  static FileSystemState state = FreshMachine();
  return state;
}

void DumpNode(const Node& node, const std::string& path, std::string& out) {
  if (node.linkTarget) {
    out += path + (node.isDirectory ? "\\" : "") + " -> " + FormatPath(*node.linkTarget) + "\n";
    return;
  }
  out += path + (node.isDirectory ? "\\" : " (" + std::to_string(node.content.size()) + " bytes)") + "\n";
  for (const auto& entry : node.children) DumpNode(*entry.second, path + "\\" + entry.second->name, out);
}

}  // namespace

bool PathExists(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  return parsed && Find(*parsed);
}

bool IsDirectory(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto node = parsed ? Find(*parsed) : nullptr;
  return node && node->isDirectory;
}

bool IsLink(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto node = parsed ? Find(*parsed) : nullptr;
  return node && node->linkTarget;
}

std::optional<FileStamp> StatFile(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto node = parsed ? Resolved(Find(*parsed)) : nullptr;
  if (!node || node->isDirectory) return std::nullopt;
  return FileStamp{node->content.size(), node->stamp};
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto node = parsed ? Resolved(Find(*parsed)) : nullptr;
  if (!node || node->isDirectory || IsDenied(*parsed)) return std::nullopt;
  return node->content;
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  return parsed && StoreFile(*parsed, bytes);
}

bool AppendFileBytes(const std::string& path, const std::string& bytes) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  if (!parsed) return Fail(headless::kErrorInvalidName);
  auto existing = Resolved(Find(*parsed));
  return StoreFile(*parsed, (existing && !existing->isDirectory ? existing->content : "") + bytes);
}

bool CreateDirectoryOne(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  if (!parsed) return Fail(headless::kErrorInvalidName);
  if (IsDenied(*parsed)) return Fail(headless::kErrorAccessDenied);
  auto parent = FindParent(*parsed);
  if (!parent) return Fail(headless::kErrorPathNotFound);
  if (!IsValidName(parsed->levels.back())) return Fail(headless::kErrorInvalidName);
  auto& slot = parent->children[parsed->levels.back()];
  if (slot) return Fail(headless::kErrorAlreadyExists);
  slot = NewDirectory(parsed->levels.back());
  return true;
}

std::optional<std::vector<DirEntry>> ListDirectory(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto node = parsed ? Resolved(Find(*parsed)) : nullptr;
  if (!node || !node->isDirectory) {
    headless::SetLastErrorCode(headless::kErrorPathNotFound);
    return std::nullopt;
  }
  if (IsDenied(*parsed)) {
    headless::SetLastErrorCode(headless::kErrorAccessDenied);
    return std::nullopt;
  }
  std::vector<DirEntry> entries;
  for (const auto& entry : node->children) {
    const Node& child = *entry.second;
    const bool isLink = child.linkTarget.has_value();
    entries.push_back({child.name, child.isDirectory, child.isDirectory ? 0 : child.content.size(), isLink});
  }
  return entries;
}

bool CopyFileOver(const std::string& from, const std::string& to) {
  std::lock_guard lock(StateMutex());
  auto source = Parse(from);
  auto target = Parse(to);
  auto node = source ? Resolved(Find(*source)) : nullptr;
  if (!node || node->isDirectory) return Fail(headless::kErrorFileNotFound);
  if (!target) return Fail(headless::kErrorInvalidName);
  if (IsDenied(*source)) return Fail(headless::kErrorAccessDenied);
  if (Resolved(Find(*target)) == node) return Fail(headless::kErrorSharingViolation);  // not onto itself
  if (!StoreFile(*target, node->content)) return false;
  Resolved(Find(*target))->readOnly = node->readOnly;  // the copy takes the source's attributes
  return true;
}

bool DeleteFileAt(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto node = parsed ? Find(*parsed) : nullptr;
  if (!node) return Fail(headless::kErrorFileNotFound);
  if (node->isDirectory || node->readOnly || IsDenied(*parsed)) return Fail(headless::kErrorAccessDenied);
  if (IsInUse(*parsed)) return Fail(headless::kErrorSharingViolation);
  return RemoveChild(*parsed, node->content.size());
}

bool RemoveEmptyDirectory(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto node = parsed ? Find(*parsed) : nullptr;
  if (!node) return Fail(headless::kErrorFileNotFound);
  if (!node->isDirectory) return Fail(headless::kErrorInvalidName);
  if (!node->children.empty()) return Fail(headless::kErrorDirNotEmpty);
  if (IsDenied(*parsed)) return Fail(headless::kErrorAccessDenied);
  if (IsInUse(*parsed)) return Fail(headless::kErrorSharingViolation);
  return RemoveChild(*parsed, 0);
}

bool SetFileReadOnly(const std::string& path, bool readOnly) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto node = parsed ? Find(*parsed) : nullptr;
  if (!node) return Fail(headless::kErrorFileNotFound);
  if (IsDenied(*parsed)) return Fail(headless::kErrorAccessDenied);
  if (!node->isDirectory) node->readOnly = readOnly;
  return true;
}

std::optional<uint64_t> FreeBytes(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  if (!parsed) return std::nullopt;
  auto drive = State().drives.find(parsed->drive);
  if (drive == State().drives.end()) return std::nullopt;
  return drive->second.freeBytes;
}

std::string ProgramFilePath() {
  std::lock_guard lock(StateMutex());
  return State().programFilePath;
}

namespace headless {

struct FileSystemSnapshot {
  FileSystemState state;
};

void ResetFileSystem() {
  std::lock_guard lock(StateMutex());
  State() = FreshMachine();
}

std::shared_ptr<const FileSystemSnapshot> SaveFileSystem() {
  std::lock_guard lock(StateMutex());
  return std::make_shared<const FileSystemSnapshot>(FileSystemSnapshot{CopyState(State())});
}

void RestoreFileSystem(const FileSystemSnapshot& snapshot) {
  std::lock_guard lock(StateMutex());
  State() = CopyState(snapshot.state);
}

void AddDrive(char letter, uint64_t freeBytes) {
  std::lock_guard lock(StateMutex());
  AddEmptyDrive(State(), letter, freeBytes);
}

void SetFreeBytes(char letter, uint64_t freeBytes) {
  std::lock_guard lock(StateMutex());
  auto drive = State().drives.find(DriveLetter(letter));
  if (drive != State().drives.end()) drive->second.freeBytes = freeBytes;
}

void InjectFileFault(const std::string& path, FileFault fault) {
  std::lock_guard lock(StateMutex());
  if (auto parsed = Parse(path)) State().faults.push_back({*parsed, fault});
}

void ClearFileFaults() {
  std::lock_guard lock(StateMutex());
  State().faults.clear();
}

void SetProgramFilePath(const std::string& path) {
  std::lock_guard lock(StateMutex());
  State().programFilePath = path;
}

void MakeDirectories(const std::string& path) {
  std::lock_guard lock(StateMutex());
  if (auto parsed = Parse(path)) MakeAll(State(), *parsed);
}

void PutFile(const std::string& path, const std::string& bytes) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  if (!parsed || parsed->levels.empty()) return;
  ParsedPath folderPath = *parsed;
  folderPath.levels.pop_back();
  MakeAll(State(), folderPath);
  auto folder = Resolved(Find(folderPath));
  if (folder && folder->isDirectory) PlaceFile(*folder, *parsed, bytes);
}

// ---- Links ----

void MakeLink(const std::string& path, const std::string& target, LinkKind kind) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto targetPath = Parse(target);
  if (!parsed || !targetPath || parsed->levels.empty()) return;
  ParsedPath folderPath = *parsed;
  folderPath.levels.pop_back();
  MakeAll(State(), folderPath);
  Node* folder = Resolved(Find(folderPath));
  if (!folder || !folder->isDirectory) return;
  auto link = std::make_shared<Node>();
  link->name = parsed->levels.back();
  link->isDirectory = kind == LinkKind::Directory;
  link->linkTarget = *targetPath;
  folder->children[link->name] = link;
}

// ---- end of links ----

std::string DumpFileSystem() {
  std::lock_guard lock(StateMutex());
  std::string out;
  for (const auto& [letter, drive] : State().drives) DumpNode(*drive.root, std::string(1, letter) + ":", out);
  return out;
}

}  // namespace headless

namespace {

// path with every link on the way followed, as an opened handle's final name gives it.
std::optional<ParsedPath> FollowAllLinks(const ParsedPath& path, int& hops) {
  ParsedPath real{path.drive, {}};
  for (const auto& level : path.levels) {
    Node* folder = Find(real);
    if (!folder || !folder->isDirectory) return std::nullopt;
    auto child = folder->children.find(level);
    if (child == folder->children.end()) return std::nullopt;
    if (!child->second->linkTarget) {
      real.levels.push_back(child->second->name);
      continue;
    }
    if (++hops > kMaxLinkHops) return std::nullopt;
    auto target = FollowAllLinks(*child->second->linkTarget, hops);
    if (!target) return std::nullopt;
    real = *target;
  }
  return real;
}

}  // namespace

// Links on the way are followed, the folder's own included, as Windows names an opened folder.
std::optional<std::string> FinalFolderPath(const std::string& folder) {
  std::lock_guard lock(StateMutex());
  const auto parsed = Parse(folder);
  int hops = 0;
  const auto real = parsed ? FollowAllLinks(*parsed, hops) : std::nullopt;
  if (!real) return std::nullopt;
  return FormatPath(*real);
}

}  // namespace qlx::platform

// In-memory stand-in for the Windows file system: drive letters with free space,
// Windows paths compared without letter case, and faults a test can inject.
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/canonical_path.h"
#include "platform/file_system.h"
#include "platform/headless/file_system_control.h"
#include "platform/held_entry.h"
#include "platform/headless/last_error.h"
#include "platform/text.h"

namespace qlx::platform {

namespace {

using headless::FileFault;
using headless::Fail;

// A path taken apart: drive letter and the levels as written, which name new entries.
struct ParsedPath {
  // Upper case once Parse has filled it, so it can be compared and looked up directly.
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
  int holds = 0;  // held entries open on it: it is neither renamed, removed nor replaced
  int deletionHolds = 0;  // of those, the ones that may delete it: it is opened no more
};

struct Drive {
  uint64_t freeBytes = 0;
  std::shared_ptr<Node> root;
};

// The kind decides the reach: AccessDenied covers the path and everything below it, InUse the path
// alone.
struct Fault {
  ParsedPath path;
  FileFault kind;
};

struct DeletionHook {
  uint64_t atDeletion = 0;
  std::function<void()> action;
};

struct FileSystemState {
  std::map<char, Drive> drives;
  std::vector<Fault> faults;
  std::string programFilePath;
  uint64_t writeCounter = 0;
  uint64_t deletions = 0;
  std::optional<DeletionHook> deletionHook;
};

constexpr uint64_t kDefaultFreeBytes = 50ull << 30;

// The public functions take this lock before they touch the state. The helpers in the unnamed
// namespaces do not lock and rely on their caller holding it.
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
  // "C:" and "C:\" both give the root, with no levels. "C:x", which would depend on a current
  // folder, is refused.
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
      // A ".." above the root is dropped. "C:\a\.\x\..\b" goes through a, then a and x, then a
      // again, and ends as a and b.
      if (!parsed.levels.empty()) parsed.levels.pop_back();
    } else if (!level.empty() && level != ".") {
      parsed.levels.emplace_back(level);
    }
    start = end + 1;
  }
  return parsed;
}

std::shared_ptr<Node> PassLinks(std::shared_ptr<Node> node, int& hops);

// The node at the first levelCount levels of path, or nullptr. Links on the way are
// passed through; one at the last level is the node itself.
std::shared_ptr<Node> FindLevels(const ParsedPath& path, size_t levelCount, int& hops) {
  auto drive = State().drives.find(path.drive);
  if (drive == State().drives.end()) return nullptr;
  std::shared_ptr<Node> node = drive->second.root;
  for (size_t i = 0; i < levelCount; ++i) {
    node = PassLinks(node, hops);
    if (!node || !node->isDirectory) return nullptr;
    auto child = node->children.find(path.levels[i]);
    if (child == node->children.end()) return nullptr;
    node = child->second;
  }
  return node;
}

// ---- Links: resolved as Windows resolves junctions and symbolic links ----

// Windows gives up on a path that passes more links than this (a loop of links).
constexpr int kMaxLinkHops = 63;

// What node stands for once its links are followed: node itself when it is no link,
// nullptr when a link points nowhere or the links loop.
std::shared_ptr<Node> PassLinks(std::shared_ptr<Node> node, int& hops) {
  while (node && node->linkTarget) {
    if (++hops > kMaxLinkHops) return nullptr;
    const ParsedPath target = *node->linkTarget;
    node = FindLevels(target, target.levels.size(), hops);
  }
  return node;
}

Node* Resolved(Node* node) {
  if (!node || !node->linkTarget) return node;
  int hops = 1;
  const ParsedPath target = *node->linkTarget;
  return PassLinks(FindLevels(target, target.levels.size(), hops), hops).get();
}

// Only a root gets a trailing backslash: "C:\" but "C:\a".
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
  return FindLevels(path, path.levels.size(), hops).get();
}

// The shared owner of the folder above path, links on the way followed.
std::shared_ptr<Node> SharedFolderAbove(const ParsedPath& path) {
  if (path.levels.empty()) return nullptr;
  int hops = 0;
  auto node = PassLinks(FindLevels(path, path.levels.size() - 1, hops), hops);
  return node && node->isDirectory ? node : nullptr;
}

Node* FindParent(const ParsedPath& path) { return SharedFolderAbove(path).get(); }

// Whole levels are compared, so "C:\a" covers itself and "C:\a\b" but not "C:\ab". The size test
// comes first because std::equal reads as many inner levels as outer has.
bool Covers(const ParsedPath& outer, const ParsedPath& inner) {
  if (outer.drive != inner.drive || outer.levels.size() > inner.levels.size()) return false;
  return std::equal(outer.levels.begin(), outer.levels.end(), inner.levels.begin(), EqualsIgnoreCase);
}

// Faults are matched against the path as the caller gave it, with links not followed.
bool IsDenied(const ParsedPath& path) {
  return std::any_of(State().faults.begin(), State().faults.end(), [&](const Fault& f) {
    return f.kind == FileFault::AccessDenied && Covers(f.path, path);
  });
}

// Equal depth on top of Covers means the very same path, so a folder in use does not block the
// files inside it.
bool IsInUse(const ParsedPath& path) {
  return std::any_of(State().faults.begin(), State().faults.end(), [&](const Fault& f) {
    return f.kind == FileFault::InUse && f.path.levels.size() == path.levels.size() && Covers(f.path, path);
  });
}

std::shared_ptr<Node> NewDirectory(const std::string& name) {
  return std::make_shared<Node>(Node{name, true, {}, 0, false, {}, std::nullopt, 0});
}

// What a test lets another user do between two deletions of a removal: it runs once,
// inside the call that made the deletion, as a racing process would.
void CountDeletion() {
  FileSystemState& state = State();
  ++state.deletions;
  if (!state.deletionHook || state.deletionHook->atDeletion != state.deletions) return;
  const auto action = std::move(state.deletionHook->action);
  state.deletionHook.reset();
  action();
}

// Held folders keep their place, and a folder holding a held entry keeps its own.
bool HoldsAnyHeld(const Node& node) {
  if (node.holds > 0) return true;
  return std::any_of(node.children.begin(), node.children.end(),
                     [](const auto& entry) { return HoldsAnyHeld(*entry.second); });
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
  // Kept outside FileSystemState, so restoring a snapshot does not turn it back.
  static uint64_t counter = 0;
  return ++counter;
}

// Whether a store's bytes take the place of the file's content or follow it.
enum class StoreMode { Replace, Append };

// Puts bytes into the file at path inside an existing folder and charges the drive.
void PlaceFile(Node& folder, const ParsedPath& path, const std::string& bytes, StoreMode mode = StoreMode::Replace) {
  auto& file = folder.children[path.levels.back()];
  if (!file) file = std::make_shared<Node>(Node{path.levels.back(), false, {}, 0, false, {}, std::nullopt, 0});
  Drive& drive = State().drives[path.drive];
  const uint64_t available = drive.freeBytes + file->content.size();
  const uint64_t newSize = (mode == StoreMode::Append ? file->content.size() : 0) + bytes.size();
  drive.freeBytes = available > newSize ? available - newSize : 0;
  if (mode == StoreMode::Append) {
    file->content += bytes;
  } else {
    file->content = bytes;
  }
  file->stamp = NextStamp();
}

// Stores bytes as the file at path when the folder exists, nothing forbids it and the
// drive has room for the growth; a failed write leaves the old file as it was.
bool StoreFile(const ParsedPath& path, const std::string& bytes, StoreMode mode = StoreMode::Replace) {
  auto folder = FindParent(path);
  if (!folder) return Fail(headless::kErrorPathNotFound);
  if (!IsValidName(path.levels.back())) return Fail(headless::kErrorInvalidName);
  if (IsDenied(path)) return Fail(headless::kErrorAccessDenied);
  if (IsInUse(path)) return Fail(headless::kErrorSharingViolation);
  auto existing = Find(path);
  if (existing && existing->linkTarget) {  // written through the link, to where it points
    if (!Resolved(existing)) return Fail(headless::kErrorPathNotFound);
    return StoreFile(*existing->linkTarget, bytes, mode);
  }
  if (existing && (existing->isDirectory || existing->readOnly)) return Fail(headless::kErrorAccessDenied);
  const uint64_t oldSize = existing ? existing->content.size() : 0;
  const uint64_t newSize = (mode == StoreMode::Append ? oldSize : 0) + bytes.size();
  if (newSize > oldSize + State().drives[path.drive].freeBytes) return Fail(headless::kErrorDiskFull);
  PlaceFile(*folder, path, bytes, mode);
  return true;
}

bool RemoveChild(const ParsedPath& path, uint64_t freedBytes) {
  auto parent = FindParent(path);
  if (!parent) return false;
  parent->children.erase(path.levels.back());
  State().drives[path.drive].freeBytes += freedBytes;
  CountDeletion();
  return true;
}

// Creates the missing levels and keeps those that exist, going on behind a link at its target. It
// stops silently at a file, a broken link or an unknown drive. The state is a parameter because
// FreshMachine calls this while State() is still building its static object and must not be
// entered again.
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

// A drive that already has this letter is replaced together with all it held.
void AddEmptyDrive(FileSystemState& state, char letter, uint64_t freeBytes) {
  state.drives[DriveLetter(letter)] = Drive{freeBytes, NewDirectory(std::string(1, DriveLetter(letter)) + ":")};
}

FileSystemState FreshMachine() {
  FileSystemState state;
  AddEmptyDrive(state, 'C', kDefaultFreeBytes);
  // Only the path is recorded; neither the folder nor the file is created.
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
  copy->holds = 0;
  copy->deletionHolds = 0;
  for (auto& entry : copy->children) entry.second = CopyTree(*entry.second);
  return copy;
}

// The plain copy covers faults and the program path, but its drives still point at the old trees
// until the loop replaces them.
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
  // A link is printed with its target and not entered, so links that loop cannot keep the dump
  // going.
  if (node.linkTarget) {
    out += path + (node.isDirectory ? "\\" : "") + " -> " + FormatPath(*node.linkTarget) + "\n";
    return;
  }
  out += path + (node.isDirectory ? "\\" : " (" + std::to_string(node.content.size()) + " bytes)") + "\n";
  for (const auto& entry : node.children) DumpNode(*entry.second, path + "\\" + entry.second->name, out);
}

}  // namespace

// A link counts as existing even when its target is gone, because Find does not follow the last
// level.
bool PathExists(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  return parsed && Find(*parsed);
}

// For a link this tells which kind it was made as, without looking at the target, so a folder link
// with a missing target is still a directory.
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
  // Size and stamp are those of the file behind a link, not of the link.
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
  return StoreFile(*parsed, bytes, StoreMode::Append);
}

bool CreateDirectoryOne(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  if (!parsed) return Fail(headless::kErrorInvalidName);
  if (IsDenied(*parsed)) return Fail(headless::kErrorAccessDenied);
  // A drive root ends up here as "path not found", since it has no parent.
  auto parent = FindParent(*parsed);
  if (!parent) return Fail(headless::kErrorPathNotFound);
  // The name must be checked before the lookup below, which adds an empty slot for an unknown
  // name; a refusal after it would leave a child without a node.
  if (!IsValidName(parsed->levels.back())) return Fail(headless::kErrorInvalidName);
  auto& slot = parent->children[parsed->levels.back()];
  if (slot) return Fail(headless::kErrorAlreadyExists);
  slot = NewDirectory(parsed->levels.back());
  return true;
}

// The order comes from the children map, which is sorted by LessIgnoreCase. Folders and links are
// listed with size 0, as a link has no content of its own.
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
  // Nodes are compared instead of paths, so the same file is recognised under another letter case
  // or through a link. A missing target gives nullptr and passes.
  if (Resolved(Find(*target)) == node) return Fail(headless::kErrorSharingViolation);  // not onto itself
  // StoreFile has already recorded the error code, so a plain false is enough.
  if (!StoreFile(*target, node->content)) return false;
  // Looked up again because the store may have just created the file. A read-only source therefore
  // makes a copy that the next write is refused on until SetFileReadOnly clears it.
  Resolved(Find(*target))->readOnly = node->readOnly;  // the copy takes the source's attributes
  return true;
}

bool CopyFileNew(const std::string& from, const std::string& to) {
  std::lock_guard lock(StateMutex());
  auto target = Parse(to);
  if (target && Find(*target)) return Fail(headless::kErrorFileExists);  // a link there too
  return CopyFileOver(from, to);
}

bool DeleteFileAt(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto node = parsed ? Find(*parsed) : nullptr;
  if (!node) return Fail(headless::kErrorFileNotFound);
  if (node->isDirectory || node->readOnly || IsDenied(*parsed)) return Fail(headless::kErrorAccessDenied);
  if (IsInUse(*parsed) || node->holds > 0) return Fail(headless::kErrorSharingViolation);
  return RemoveChild(*parsed, node->content.size());
}

// A held entry keeps its name, and so does a folder holding one.
bool RenameEntry(const std::string& from, const std::string& to) {
  std::lock_guard lock(StateMutex());
  auto source = Parse(from);
  auto target = Parse(to);
  Node* sourceFolder = source ? FindParent(*source) : nullptr;
  Node* targetFolder = target ? FindParent(*target) : nullptr;
  if (!sourceFolder || !targetFolder) return Fail(headless::kErrorPathNotFound);
  if (!IsValidName(target->levels.back())) return Fail(headless::kErrorInvalidName);
  auto entry = sourceFolder->children.find(source->levels.back());
  if (entry == sourceFolder->children.end()) return Fail(headless::kErrorFileNotFound);
  if (IsDenied(*source) || IsDenied(*target)) return Fail(headless::kErrorAccessDenied);
  if (HoldsAnyHeld(*entry->second) || IsInUse(*source)) return Fail(headless::kErrorSharingViolation);
  if (targetFolder->children.count(target->levels.back())) return Fail(headless::kErrorAlreadyExists);
  auto node = entry->second;
  sourceFolder->children.erase(entry);
  node->name = target->levels.back();
  targetFolder->children[node->name] = node;
  return true;
}

bool RemoveEmptyDirectory(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto node = parsed ? Find(*parsed) : nullptr;
  if (!node) return Fail(headless::kErrorFileNotFound);
  if (!node->isDirectory) return Fail(headless::kErrorInvalidName);
  if (!node->children.empty()) return Fail(headless::kErrorDirNotEmpty);
  if (IsDenied(*parsed)) return Fail(headless::kErrorAccessDenied);
  if (IsInUse(*parsed) || node->holds > 0) return Fail(headless::kErrorSharingViolation);
  return RemoveChild(*parsed, 0);
}

bool SetFileReadOnly(const std::string& path, bool readOnly) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto node = parsed ? Find(*parsed) : nullptr;
  if (!node) return Fail(headless::kErrorFileNotFound);
  if (IsDenied(*parsed)) return Fail(headless::kErrorAccessDenied);
  // A folder is left unchanged and the call still succeeds. On a file link the flag lands on the
  // link, not on the target.
  if (!node->isDirectory) node->readOnly = readOnly;
  return true;
}

std::optional<uint64_t> FreeBytes(const std::string& path) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  // Only the drive letter counts from here on: the path need not exist, and a link to another
  // drive is not followed.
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

// Added drives, faults and a changed program path are dropped along with the files.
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
  // Copied again instead of handed over, so later writes leave the snapshot as it was and it can
  // be restored more than once. The faults become those of the time it was saved.
  State() = CopyState(snapshot.state);
}

void AddDrive(char letter, uint64_t freeBytes) {
  std::lock_guard lock(StateMutex());
  AddEmptyDrive(State(), letter, freeBytes);
}

void SetFreeBytes(char letter, uint64_t freeBytes) {
  std::lock_guard lock(StateMutex());
  auto drive = State().drives.find(DriveLetter(letter));
  // A letter without a drive is ignored; use AddDrive to create one.
  if (drive != State().drives.end()) drive->second.freeBytes = freeBytes;
}

void InjectFileFault(const std::string& path, FileFault fault) {
  std::lock_guard lock(StateMutex());
  // The path need not exist yet. Faults pile up and last until the state is reset or restored; a
  // path that cannot be parsed adds none.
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

// Sets a scene without StoreFile's checks: faults, the read-only flag, odd names and a full drive
// do not stop it, and missing folders are made on the way.
void PutFile(const std::string& path, const std::string& bytes) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  if (!parsed || parsed->levels.empty()) return;
  ParsedPath folderPath = *parsed;
  folderPath.levels.pop_back();
  MakeAll(State(), folderPath);
  // The folder may be reached through a link, or be missing because MakeAll stopped early; in the
  // second case nothing is written.
  auto folder = Resolved(Find(folderPath));
  if (folder && folder->isDirectory) PlaceFile(*folder, *parsed, bytes);
}

// ---- Links ----

bool MakeLink(const std::string& path, const std::string& target, LinkKind kind) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  auto targetPath = Parse(target);
  if (!parsed || !targetPath || parsed->levels.empty()) return false;
  ParsedPath folderPath = *parsed;
  folderPath.levels.pop_back();
  MakeAll(State(), folderPath);
  Node* folder = Resolved(Find(folderPath));
  if (!folder || !folder->isDirectory) return false;
  auto& slot = folder->children[parsed->levels.back()];
  if (slot && HoldsAnyHeld(*slot)) return false;
  slot = std::make_shared<Node>();
  slot->name = parsed->levels.back();
  slot->isDirectory = kind == LinkKind::Directory;
  slot->linkTarget = *targetPath;
  return true;
}

void AfterDeletions(int count, std::function<void()> action) {
  std::lock_guard lock(StateMutex());
  State().deletionHook = DeletionHook{State().deletions + static_cast<uint64_t>(count), std::move(action)};
}

// ---- end of links ----

std::string DumpFileSystem() {
  std::lock_guard lock(StateMutex());
  std::string out;
  // Drives come by letter and entries in map order, so equal trees give equal text. Free space,
  // stamps, faults and read-only flags are not shown.
  for (const auto& [letter, drive] : State().drives) DumpNode(*drive.root, std::string(1, letter) + ":", out);
  return out;
}

}  // namespace headless

namespace {

// path with every link on the way followed, as an opened handle's final name gives it.
std::optional<ParsedPath> FollowAllLinks(const ParsedPath& path, int& hops) {
  // Holds the real path walked so far, free of links, so Find reaches the real folder at each
  // turn. With "C:\L" linked to "D:\data", "C:\L\x" becomes "D:\data" after the first level and
  // "D:\data\x" after the second.
  ParsedPath real{path.drive, {}};
  for (const auto& level : path.levels) {
    Node* folder = Find(real);
    if (!folder || !folder->isDirectory) return std::nullopt;
    auto child = folder->children.find(level);
    if (child == folder->children.end()) return std::nullopt;
    if (!child->second->linkTarget) {
      // The stored name is used, so the result has the letter case of the entry and not that of
      // the request.
      real.levels.push_back(child->second->name);
      continue;
    }
    if (++hops > kMaxLinkHops) return std::nullopt;
    auto target = FollowAllLinks(*child->second->linkTarget, hops);
    if (!target) return std::nullopt;
    // A target is a full path of its own, so it replaces the levels gathered so far instead of
    // being added to them.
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
  // A missing level, a broken link or a loop of links ends here, as does a path that cannot be
  // parsed.
  if (!real) return std::nullopt;
  return FormatPath(*real);
}

}  // namespace qlx::platform

// ---- Held entries: the node itself, whatever its path comes to name ----

namespace qlx::platform {

struct HeldEntry::Hold {
  std::shared_ptr<Node> node;
  std::shared_ptr<Node> folder;  // where it was opened; null for a drive's root
  ParsedPath path;
  std::string pathText;
  char drive;  // where the node really is, links followed: the drive its deletion frees
  OpenFor use;

  Hold(std::shared_ptr<Node> opened, std::shared_ptr<Node> in, ParsedPath at, char realDrive, OpenFor openedFor)
      : node(std::move(opened)),
        folder(std::move(in)),
        path(std::move(at)),
        pathText(FormatPath(path)),
        drive(realDrive),
        use(openedFor) {
    ++node->holds;
    if (use == OpenFor::Removal) ++node->deletionHolds;
  }
  ~Hold() {
    std::lock_guard lock(StateMutex());
    --node->holds;
    if (use == OpenFor::Removal) --node->deletionHolds;
  }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
};

HeldEntry::HeldEntry() = default;
HeldEntry::HeldEntry(std::unique_ptr<Hold> hold) : hold_(std::move(hold)) {}
HeldEntry::HeldEntry(HeldEntry&& other) noexcept = default;
HeldEntry& HeldEntry::operator=(HeldEntry&& other) noexcept = default;
HeldEntry::~HeldEntry() = default;
void HeldEntry::Close() { hold_.reset(); }

namespace {

// The entry called name in folder, opened as itself, with Windows' refusals: a folder
// that cannot be read; an entry held for deletion, since no hold shares that; and, to
// be deleted, a file in use or an entry held at all.
HeldEntry OpenIn(const std::shared_ptr<Node>& folder, const std::string& name, ParsedPath path, char drive,
                 OpenFor use) {
  if (!folder || !folder->isDirectory || folder->linkTarget) {
    headless::SetLastErrorCode(headless::kErrorPathNotFound);
    return {};
  }
  auto child = folder->children.find(name);
  if (child == folder->children.end()) {
    headless::SetLastErrorCode(headless::kErrorFileNotFound);
    return {};
  }
  const Node& node = *child->second;
  const bool inUse = node.deletionHolds > 0 || (use == OpenFor::Removal && (IsInUse(path) || node.holds > 0));
  if (IsDenied(path) || inUse) {
    headless::SetLastErrorCode(IsDenied(path) ? headless::kErrorAccessDenied : headless::kErrorSharingViolation);
    return {};
  }
  return HeldEntry(std::make_unique<HeldEntry::Hold>(child->second, folder, std::move(path), drive, use));
}

// Where node is now, found without passing a link; nullopt once it is gone.
std::optional<ParsedPath> WhereIs(const Node& node, const Node& folder, ParsedPath& at) {
  for (const auto& [name, child] : folder.children) {
    at.levels.push_back(child->name);
    if (child.get() == &node) return at;
    if (child->isDirectory && !child->linkTarget) {
      if (auto found = WhereIs(node, *child, at)) return found;
    }
    at.levels.pop_back();
  }
  return std::nullopt;
}

std::optional<ParsedPath> WhereIs(const Node& node) {
  for (const auto& [letter, drive] : State().drives) {
    ParsedPath at{letter, {}};
    if (drive.root.get() == &node) return at;
    if (auto found = WhereIs(node, *drive.root, at)) return found;
  }
  return std::nullopt;
}

// The folder that holds node now and the name it has there: where it was opened,
// unless it was moved since.
std::pair<Node*, std::string> CurrentSlot(const HeldEntry::Hold& hold) {
  if (hold.folder) {
    for (const auto& [name, child] : hold.folder->children) {
      if (child == hold.node) return {hold.folder.get(), name};
    }
  }
  const auto at = WhereIs(*hold.node);
  if (!at || at->levels.empty()) return {nullptr, ""};
  ParsedPath above = *at;
  above.levels.pop_back();
  return {Find(above), at->levels.back()};
}

// A drive's root is opened as Windows opens "C:\\", to be written into; it is never
// deleted.
HeldEntry OpenDriveRoot(ParsedPath path, OpenFor use) {
  const auto drive = State().drives.find(path.drive);
  if (drive == State().drives.end()) {
    headless::SetLastErrorCode(headless::kErrorPathNotFound);
    return {};
  }
  if (use == OpenFor::Removal) {
    headless::SetLastErrorCode(headless::kErrorAccessDenied);
    return {};
  }
  const char letter = path.drive;
  return HeldEntry(std::make_unique<HeldEntry::Hold>(drive->second.root, nullptr, std::move(path), letter, use));
}

}  // namespace

HeldEntry OpenAsItself(const std::string& path, OpenFor use) {
  std::lock_guard lock(StateMutex());
  auto parsed = Parse(path);
  if (!parsed) {
    headless::SetLastErrorCode(headless::kErrorInvalidName);
    return {};
  }
  if (parsed->levels.empty()) return OpenDriveRoot(std::move(*parsed), use);
  const auto folder = SharedFolderAbove(*parsed);
  const auto folderAt = folder ? WhereIs(*folder) : std::nullopt;
  const std::string name = parsed->levels.back();
  return OpenIn(folder, name, *parsed, folderAt ? folderAt->drive : parsed->drive, use);
}

HeldEntry OpenChildAsItself(const HeldEntry& folder, const std::string& name, OpenFor use) {
  std::lock_guard lock(StateMutex());
  ParsedPath path = folder.hold().path;
  path.levels.push_back(name);
  return OpenIn(folder.hold().node, name, std::move(path), folder.hold().drive, use);
}

EntryKind KindOf(const HeldEntry& entry) {
  std::lock_guard lock(StateMutex());
  const Node& node = *entry.hold().node;
  if (node.linkTarget) return EntryKind::Link;
  return node.isDirectory ? EntryKind::Folder : EntryKind::File;
}

const std::string& PathOf(const HeldEntry& entry) { return entry.hold().pathText; }

std::optional<std::string> FinalPathOf(const HeldEntry& entry) {
  std::lock_guard lock(StateMutex());
  const auto at = WhereIs(*entry.hold().node);
  if (!at) {
    headless::SetLastErrorCode(headless::kErrorFileNotFound);
    return std::nullopt;
  }
  return FormatPath(*at);
}

std::optional<std::vector<DirEntry>> ListHeldFolder(const HeldEntry& folder) {
  std::lock_guard lock(StateMutex());
  const auto& hold = folder.hold();
  if (!hold.node->isDirectory || hold.node->linkTarget) {
    headless::SetLastErrorCode(headless::kErrorPathNotFound);
    return std::nullopt;
  }
  if (IsDenied(hold.path)) {
    headless::SetLastErrorCode(headless::kErrorAccessDenied);
    return std::nullopt;
  }
  std::vector<DirEntry> entries;
  for (const auto& [name, child] : hold.node->children) {
    entries.push_back({child->name, child->isDirectory, child->isDirectory ? 0 : child->content.size(),
                       child->linkTarget.has_value()});
  }
  return entries;
}

// A file (or file link) that is not read-only goes; anything else is left, as the
// win32 side's single open leaves it.
bool DeleteFileInHeld(const HeldEntry& folder, const std::string& name) {
  std::lock_guard lock(StateMutex());
  HeldEntry file = OpenChildAsItself(folder, name, OpenFor::Removal);
  if (!file) return false;
  const Node& node = *file.hold().node;
  if (node.readOnly || node.isDirectory) return Fail(headless::kErrorAccessDenied);
  return DeleteHeld(file);
}

// A read-only file is cleared through the handle and deleted, as the win32 side does.
bool DeleteHeld(HeldEntry& entry) {
  std::lock_guard lock(StateMutex());
  const auto& hold = entry.hold();
  Node& node = *hold.node;
  if (hold.use != OpenFor::Removal || IsDenied(hold.path)) return Fail(headless::kErrorAccessDenied);
  if (node.isDirectory && !node.linkTarget && !node.children.empty()) return Fail(headless::kErrorDirNotEmpty);
  const auto [folder, name] = CurrentSlot(hold);
  if (!folder) return Fail(headless::kErrorFileNotFound);
  node.readOnly = false;
  const uint64_t freed = node.isDirectory ? 0 : node.content.size();
  folder->children.erase(name);
  State().drives[hold.drive].freeBytes += freed;
  entry.Close();
  CountDeletion();
  return true;
}

}  // namespace qlx::platform

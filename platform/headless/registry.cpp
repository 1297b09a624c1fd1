// In-memory stand-in for the Windows registry, with the rules the programs meet on a
// real machine: the 32-bit view of HKLM\SOFTWARE lives under WOW6432Node, the user
// hives have no views, a key with sub-keys is not deleted, names ignore letter case.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <mutex>

#include "platform/headless/last_error.h"
#include "platform/headless/registry_control.h"
#include "platform/headless/registry_tree.h"
#include "platform/headless/registry_users.h"
#include "platform/registry.h"
#include "platform/text.h"

namespace qlx::platform {

namespace {

using headless::RegDenial;
using headless::RegistryNode;
using PhysicalPath = std::vector<std::string>;

constexpr char kMachine[] = "HKEY_LOCAL_MACHINE";
constexpr char kUsers[] = "HKEY_USERS";
constexpr char kWow64Node[] = "WOW6432Node";
// Compared with std::string sizes, so it counts bytes: a level of 255 passes, one of 256 makes the
// path invalid.
constexpr size_t kMaxKeyNameLength = 255;

// The path is already resolved, so a denial holds for its key and everything below, through
// whichever root or view a caller gets there.
struct Denial {
  PhysicalPath path;
  RegDenial kind;
};

// Copying this struct copies only the pointers to the two trees; CopyState is needed for a copy
// that later changes do not reach.
struct RegistryState {
  std::shared_ptr<RegistryNode> machine;
  std::shared_ptr<RegistryNode> users;
  bool machineIs64 = true;
  std::vector<Denial> denials;
};

// What a RegKey handle points to.
struct OpenKey {
  // Keeps the node alive after its key is deleted, so that Usable can still ask it. Whether the
  // handle may write is settled when it is opened; a denial added later does not change it.
  std::shared_ptr<RegistryNode> node;
  bool writable = false;
};

std::recursive_mutex& StateMutex() { return headless::RegistryMutex(); }

void BuildFreshMachine(RegistryState& state) {
  // Also drops the denials and goes back to a 64-bit machine. A RegKey opened earlier keeps its
  // node of the old tree, which is no part of the new one.
  state = RegistryState{};
  state.machine = std::make_shared<RegistryNode>(kMachine);
  state.users = std::make_shared<RegistryNode>(kUsers);
  auto software = state.machine->AddChild("SOFTWARE");
  software->AddChild("Classes");
  software->AddChild("Microsoft")->AddChild("Windows")->AddChild("CurrentVersion");
  software->AddChild(kWow64Node)->AddChild("Microsoft")->AddChild("Windows")->AddChild("CurrentVersion");
  state.machine->AddChild("SYSTEM");
  state.users->AddChild(".DEFAULT")->AddChild("Software");
  state.users->AddChild(headless::kCurrentUserSid)->AddChild("Software");
}

RegistryState CopyState(const RegistryState& state) {
  RegistryState copy = state;
  copy.machine = state.machine->CopyTree();
  copy.users = state.users->CopyTree();
  return copy;
}

RegistryState& State() {
  static RegistryState state = [] {
    RegistryState fresh;
    BuildFreshMachine(fresh);
    return fresh;
  }();
  return state;
}

// Appends the levels of "A\B\C" to levels. A leading backslash, an empty level or an
// over-long name make the path invalid, as they do for the registry functions; one
// trailing backslash is accepted.
bool AppendKeyPathLevels(std::string_view path, PhysicalPath& levels) {
  if (path.empty()) return true;
  // "A\B\" is read as "A\B". A lone "\" becomes empty and "A\\" becomes "A\", so both end in an
  // empty level below and are refused.
  if (path.back() == '\\') path.remove_suffix(1);
  size_t start = 0;
  while (true) {
    const size_t end = path.find('\\', start);
    const std::string_view level = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Levels added before a bad one stay in the vector, so a caller must discard it on false, as
    // Resolve does.
    if (level.empty() || level.size() > kMaxKeyNameLength) return false;
    levels.emplace_back(level);
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

bool IsRedirectedClassesKey(const std::string& name) {
  static const char* const kRedirected[] = {"CLSID", "DirectShow", "Interface", "Media Type", "MediaFoundation"};
  return std::any_of(std::begin(kRedirected), std::end(kRedirected),
                     [&](const char* k) { return EqualsIgnoreCase(name, k); });
}

// The 32-bit view of HKLM\SOFTWARE is its WOW6432Node; under SOFTWARE\Classes only the
// COM registration keys are redirected, the file types are shared.
void RedirectTo32BitView(PhysicalPath& path) {
  if (path.size() < 2 || !EqualsIgnoreCase(path[0], kMachine) || !EqualsIgnoreCase(path[1], "SOFTWARE")) return;
  // A path that names the node itself is left alone, or it would get a second one.
  if (path.size() >= 3 && EqualsIgnoreCase(path[2], kWow64Node)) return;
  if (path.size() >= 3 && EqualsIgnoreCase(path[2], "Classes")) {
    // Here the node goes below Classes: SOFTWARE\Classes\CLSID\X becomes
    // SOFTWARE\Classes\WOW6432Node\CLSID\X, while SOFTWARE\Classes\.txt stays as it is.
    if (path.size() >= 4 && IsRedirectedClassesKey(path[3]))
      path.insert(path.begin() + 3, kWow64Node);
    return;
  }
  // SOFTWARE\Foo becomes SOFTWARE\WOW6432Node\Foo, and SOFTWARE alone becomes
  // SOFTWARE\WOW6432Node.
  path.insert(path.begin() + 2, kWow64Node);
}

// ClassesRoot and CurrentUser have no tree of their own: they are places in the other two, so a
// key made through CurrentUser also shows under Users below the user's SID.
PhysicalPath RootPath(RegRoot root) {
  switch (root) {
    case RegRoot::ClassesRoot: return {kMachine, "SOFTWARE", "Classes"};
    case RegRoot::CurrentUser: return {kUsers, headless::kCurrentUserSid};
    case RegRoot::LocalMachine: return {kMachine};
    case RegRoot::Users: return {kUsers};
  }
  return {};
}

std::optional<PhysicalPath> Resolve(const RegistryState& state, RegRoot root, const std::string& path, RegView view) {
  // Every registry call resolves its path: built in place, with room for its levels and
  // the 32-bit view's own.
  PhysicalPath physical = RootPath(root);
  // "A\B\C" has two backslashes; the 2 added makes room for its third level and for WOW6432Node.
  physical.reserve(physical.size() + static_cast<size_t>(std::count(path.begin(), path.end(), '\\')) + 2);
  if (!AppendKeyPathLevels(path, physical)) return std::nullopt;
  // On a 64-bit machine every view but Explicit64, the default one included, sees the 32-bit side.
  // On a 32-bit machine all views reach the same key.
  if (state.machineIs64 && view != RegView::Explicit64) RedirectTo32BitView(physical);
  return physical;
}

// Compares whole levels, so A\B is a prefix of A\B\C but not of A\BC.
bool StartsWith(const PhysicalPath& path, const PhysicalPath& prefix) {
  if (prefix.size() > path.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), path.begin(),
                    [](const std::string& a, const std::string& b) { return EqualsIgnoreCase(a, b); });
}

// Writing is stopped by a denial of either kind, reading only by RegDenial::All.
bool IsDenied(const RegistryState& state, const PhysicalPath& path, bool forWriting) {
  return std::any_of(state.denials.begin(), state.denials.end(), [&](const Denial& d) {
    return (forWriting || d.kind == RegDenial::All) && StartsWith(path, d.path);
  });
}

// The path must have at least one level, which RootPath provides for each root. Anything but the
// machine's name leads to the users' tree.
RegistryNode* TopNode(const RegistryState& state, const PhysicalPath& path) {
  return (EqualsIgnoreCase(path[0], kMachine) ? state.machine : state.users).get();
}

RegistryNode* Find(const RegistryState& state, const PhysicalPath& path) {
  RegistryNode* node = TopNode(state, path);
  for (size_t i = 1; node && i < path.size(); ++i) node = node->Child(path[i]);
  return node;
}

// Leaves code for LastErrorCode and gives no key.
RegKey NoKey(uint32_t code) {
  headless::SetLastErrorCode(code);
  return RegKey();
}

// An explicit view asks for write access, so a key the caller may not write stays shut.
RegKey HandleTo(const RegistryState& state, RegistryNode* node, const PhysicalPath& path, RegView view) {
  // A missing key is reported as not found even where access is denied, because this check comes
  // first.
  if (!node) return NoKey(headless::kErrorFileNotFound);
  if (IsDenied(state, path, false)) return NoKey(headless::kErrorAccessDenied);
  const bool writable = !IsDenied(state, path, true);
  // With the default view a write-protected key still opens, but for reading only, and SetRegValue
  // then refuses.
  if (view != RegView::Default && !writable) return NoKey(headless::kErrorAccessDenied);
  return RegKey(new OpenKey{node->shared_from_this(), writable});
}

// Gives null both for an empty RegKey and for a key deleted since it was opened; the writing
// functions report kErrorKeyDeleted for either.
OpenKey* Usable(const RegKey& key) {
  auto* open = static_cast<OpenKey*>(key.get());
  return open && !open->node->Deleted() ? open : nullptr;
}

std::string DescribeValue(const RegValue& value) {
  if (value.type == kRegDword && value.data.size() == 4) {
    // Little-endian: the bytes 01 02 00 00 give 1 + 512 = 513. The cast keeps a top byte of 0x80
    // or more from being shifted into the sign bit of an int. A DWORD of another size is dumped as
    // hex.
    uint32_t number = value.data[0] | value.data[1] << 8 | value.data[2] << 16 | uint32_t(value.data[3]) << 24;
    return "dword:" + std::to_string(number);
  }
  if (value.type == kRegSz || value.type == kRegExpandSz) {
    std::u16string text;
    // Joins byte pairs into UTF-16 units, low byte first, and ignores an odd last byte. The text
    // is then cut at its first null, or kept whole if it has none.
    for (size_t i = 0; i + 1 < value.data.size(); i += 2) text += char16_t(value.data[i] | value.data[i + 1] << 8);
    return "sz:\"" + Utf16ToUtf8(text.substr(0, text.find(u'\0'))) + "\"";
  }
  std::string hex = "hex(" + std::to_string(value.type) + "):";
  char byte[4];
  for (uint8_t b : value.data) {
    std::snprintf(byte, sizeof byte, "%02x", b);
    hex += byte;
  }
  return hex;
}

void DumpNode(const RegistryNode& node, const std::string& path, std::string& out) {
  out += path + "\n";
  for (const auto& [name, value] : node.Values()) {
    out += "  " + (name.empty() ? std::string("@") : "\"" + name + "\"") + " = " + DescribeValue(value) + "\n";
  }
  for (const auto& child : node.Children()) DumpNode(*child, path + "\\" + child->Name(), out);
}

}  // namespace

void CloseRegKey(void* handle) {
  // Deleting the handle may release the last reference to a node, so it needs the lock like any
  // other change.
  std::lock_guard lock(StateMutex());
  delete static_cast<OpenKey*>(handle);
}

RegKey OpenRegKey(RegRoot root, const std::string& path, RegView view) {
  std::lock_guard lock(StateMutex());
  auto& state = State();
  auto physical = Resolve(state, root, path, view);
  if (!physical) return NoKey(headless::kErrorFileNotFound);
  return HandleTo(state, Find(state, *physical), *physical, view);
}

RegKey CreateRegKey(RegRoot root, const std::string& path, RegView view) {
  std::lock_guard lock(StateMutex());
  auto& state = State();
  auto physical = Resolve(state, root, path, view);
  if (!physical) return NoKey(headless::kErrorFileNotFound);
  RegistryNode* node = TopNode(state, *physical);
  for (size_t i = 1; i < physical->size(); ++i) {
    RegistryNode* child = node->Child((*physical)[i]);
    if (!child) {
      // The levels above the missing one. Only adding a level needs write access, so existing
      // levels are passed unchecked. If SOFTWARE\A is denied but does not exist, creating
      // SOFTWARE\A\B makes A, is refused at B, and leaves A behind.
      PhysicalPath parent(physical->begin(), physical->begin() + static_cast<std::ptrdiff_t>(i));
      if (IsDenied(state, parent, true)) return NoKey(headless::kErrorAccessDenied);
      child = node->AddChild((*physical)[i]);
    }
    node = child;
  }
  return HandleTo(state, node, *physical, view);
}

bool SetRegValue(const RegKey& key, const std::string& name, const RegValue& value) {
  std::lock_guard lock(StateMutex());
  OpenKey* open = Usable(key);
  if (!open) return headless::Fail(headless::kErrorKeyDeleted);
  if (!open->writable) return headless::Fail(headless::kErrorAccessDenied);
  open->node->SetValue(name, value);
  return true;
}

std::optional<RegValue> QueryRegValue(const RegKey& key, const std::string& name) {
  std::lock_guard lock(StateMutex());
  OpenKey* open = Usable(key);
  if (!open) return std::nullopt;
  const RegValue* value = open->node->FindValue(name);
  if (!value) return std::nullopt;
  // Returns a copy, which stays valid when the value is changed or the key deleted after the lock
  // is released.
  return *value;
}

bool DeleteRegValue(const RegKey& key, const std::string& name) {
  std::lock_guard lock(StateMutex());
  OpenKey* open = Usable(key);
  if (!open) return headless::Fail(headless::kErrorKeyDeleted);
  if (!open->writable) return headless::Fail(headless::kErrorAccessDenied);
  // Fail runs only when there was no such value; it sets the error number and makes the result
  // false.
  return open->node->RemoveValue(name) || headless::Fail(headless::kErrorFileNotFound);
}

std::optional<std::string> EnumRegSubKey(const RegKey& key, uint32_t index) {
  std::lock_guard lock(StateMutex());
  OpenKey* open = Usable(key);
  if (!open) return std::nullopt;
  // The index is looked up anew in each call, so after a sub-key is added or deleted it may stand
  // for another one.
  auto child = open->node->ChildAt(index);
  if (!child) return std::nullopt;
  return child->Name();
}

bool DeleteRegKey(RegRoot root, const std::string& path, RegView view) {
  std::lock_guard lock(StateMutex());
  auto& state = State();
  auto physical = Resolve(state, root, path, view);
  // An empty path would mean the root itself, which is not deleted. Past this check the path has
  // at least two levels, so the parent path below is never empty, and the parent exists because
  // its child was found.
  if (!physical || path.empty()) return headless::Fail(headless::kErrorFileNotFound);
  auto node = Find(state, *physical);
  if (!node) return headless::Fail(headless::kErrorFileNotFound);
  // Windows refuses a key with sub-keys as it refuses a key the caller may not change.
  if (node->HasChildren() || IsDenied(state, *physical, true)) return headless::Fail(headless::kErrorAccessDenied);
  PhysicalPath parentPath(physical->begin(), physical->end() - 1);
  Find(state, parentPath)->RemoveChild(physical->back());
  return true;
}

namespace headless {

std::recursive_mutex& RegistryMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

// Takes no lock: the caller holds RegistryMutex while using the node, and must not keep the
// reference across a reset or restore, which replaces the tree.
RegistryNode& UsersNode() { return *State().users; }

struct RegistrySnapshot {
  RegistryState state;
};

void ResetRegistry() {
  std::lock_guard lock(StateMutex());
  BuildFreshMachine(State());
  ResetHiveFiles();
}

std::shared_ptr<const RegistrySnapshot> SaveRegistry() {
  std::lock_guard lock(StateMutex());
  return std::make_shared<const RegistrySnapshot>(RegistrySnapshot{CopyState(State())});
}

void RestoreRegistry(const RegistrySnapshot& snapshot) {
  std::lock_guard lock(StateMutex());
  // Copies again rather than taking over the snapshot's trees, so one snapshot can be restored
  // many times.
  State() = CopyState(snapshot.state);
}

void SetMachineIs64Bit(bool is64) {
  std::lock_guard lock(StateMutex());
  auto& state = State();
  state.machineIs64 = is64;
  auto software = state.machine->AddChild("SOFTWARE");
  if (is64) {
    software->AddChild(kWow64Node);
  } else {
    // Everything stored under WOW6432Node goes with it. Switching back to 64-bit adds the node
    // alone, without the levels of a fresh machine.
    software->RemoveChild(kWow64Node);
  }
}

void DenyRegistryAccess(RegRoot root, const std::string& path, RegView view, RegDenial denial) {
  std::lock_guard lock(StateMutex());
  auto& state = State();
  // Resolved for the machine as it is now, so choose its bitness with SetMachineIs64Bit first. The
  // key need not exist; an invalid path adds no denial.
  if (auto physical = Resolve(state, root, path, view)) state.denials.push_back({*physical, denial});
}

std::string DumpRegistry() {
  std::lock_guard lock(StateMutex());
  std::string out;
  DumpNode(*State().machine, kMachine, out);
  DumpNode(*State().users, kUsers, out);
  return out;
}

}  // namespace headless

}  // namespace qlx::platform

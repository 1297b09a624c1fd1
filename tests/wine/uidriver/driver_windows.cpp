/*
 * Inspects windows that belong to other processes and reads or changes what they show.
 * Enumerations first gather handles into a vector and filter them afterwards. Texts come through
 * window messages and names through a window property holding a global atom, but the ListView item
 * messages take pointers that must be valid in the target, so their data travels through a
 * RemoteBuffer. Nothing is kept between calls, so each result is a snapshot and a returned handle
 * may outlive its window.
 */
#include "driver_windows.h"

#include <commctrl.h>

#include "platform/win32/unique_handle.h"

namespace qlx::uidriver {
namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM found) {
  reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  return TRUE;
}

// An empty nameOrText accepts whatever passes the visibility and process tests. The name must
// match whole, the title only in part: "Form1" does not match the name Form10, but does match the
// title "My Form1 page".
bool Matches(HWND window, const WindowQuery& query) {
  if (!query.include_hidden && !IsWindowVisible(window)) return false;
  if (query.process_id && ProcessOf(window) != query.process_id) return false;
  if (query.nameOrText.empty()) return true;
  return QlxNameOf(window) == query.nameOrText || WindowTextOf(window).find(query.nameOrText) != std::wstring::npos;
}

// Memory inside another process, for messages whose parameters are pointers.
class RemoteBuffer {
 public:
  // When the process can't be opened or the allocation fails, address_ stays null and the buffer
  // tests false; callers check that before sending address() to the target.
  RemoteBuffer(HWND owner, size_t size) : size_(size) {
    DWORD process_id = ProcessOf(owner);
    process_ = platform::UniqueHandle(
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_id));
    if (process_) address_ = VirtualAllocEx(process_.get(), nullptr, size, MEM_COMMIT, PAGE_READWRITE);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;
  ~RemoteBuffer() {
    // The destructor body runs before process_ is destroyed, so the handle is still open here.
    // MEM_RELEASE requires a size of 0.
    if (address_) VirtualFreeEx(process_.get(), address_, 0, MEM_RELEASE);
  }

  explicit operator bool() const { return address_ != nullptr; }
  char* address() const { return static_cast<char*>(address_); }
  bool Write(size_t offset, const void* data, size_t size) const {
    return offset + size <= size_ && WriteProcessMemory(process_.get(), address() + offset, data, size, nullptr);
  }
  bool Read(size_t offset, void* data, size_t size) const {
    return offset + size <= size_ && ReadProcessMemory(process_.get(), address() + offset, data, size, nullptr);
  }

 private:
  size_t size_;
  platform::UniqueHandle process_;
  void* address_ = nullptr;
};

constexpr int kItemTextChars = 1024;

}  // namespace

std::wstring WindowTextOf(HWND window) {
  // WM_GETTEXT crosses processes; GetWindowText would not read another process's controls.
  std::wstring text(static_cast<size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  LRESULT length = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  // Drops the extra place reserved for the NUL: "Next" needs 5 places, WM_GETTEXT returns 4, and 4
  // characters remain.
  text.resize(static_cast<size_t>(length));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

std::wstring QlxNameOf(HWND window) {
  auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(window, L"QlxName")));
  if (!atom) return L"";
  wchar_t name[256] = {};
  UINT length = GlobalGetAtomNameW(atom, name, 256);
  return std::wstring(name, length);
}

DWORD ProcessOf(HWND window) {
  DWORD process_id = 0;
  GetWindowThreadProcessId(window, &process_id);
  return process_id;
}

// Dialogs of class #32770 are left out even when they match; MessageBoxes finds those.
std::vector<HWND> TopLevelWindows(const WindowQuery& query) {
  std::vector<HWND> all;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> matching;
  for (HWND window : all)
    if (Matches(window, query) && ClassOf(window) != L"#32770") matching.push_back(window);
  return matching;
}

// EnumChildWindows also descends into grandchildren, so the parent test keeps only direct
// children.
std::vector<HWND> ChildControls(HWND window) {
  std::vector<HWND> all;
  EnumChildWindows(window, CollectWindow, reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> direct;
  for (HWND child : all)
    if (GetParent(child) == window) direct.push_back(child);
  return direct;
}

std::vector<HWND> StackedControls(HWND window) {
  std::vector<HWND> stacked;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) stacked.push_back(child);
  return stacked;
}

// Names get a full pass before texts, so a control named command2 wins over an earlier sibling
// that merely shows that text.
HWND FindControl(HWND window, const std::wstring& nameOrText) {
  for (HWND child : ChildControls(window))
    if (QlxNameOf(child) == nameOrText) return child;
  for (HWND child : ChildControls(window))
    if (WindowTextOf(child) == nameOrText) return child;
  return nullptr;
}

std::vector<HWND> MessageBoxes() {
  std::vector<HWND> all;
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&all));
  std::vector<HWND> boxes;
  for (HWND window : all)
    if (IsWindowVisible(window) && ClassOf(window) == L"#32770") boxes.push_back(window);
  return boxes;
}

std::vector<ListItem> ListItemsOf(HWND list) {
  std::vector<ListItem> items;
  // One remote block holds the LVITEMW first and the text right behind it; pszText therefore
  // points into the target's memory, not ours.
  const size_t text_offset = sizeof(LVITEMW);
  RemoteBuffer buffer(list, text_offset + kItemTextChars * sizeof(wchar_t));
  if (!buffer) return items;
  const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    LVITEMW request{};
    request.iSubItem = 0;
    request.pszText = reinterpret_cast<LPWSTR>(buffer.address() + text_offset);
    request.cchTextMax = kItemTextChars;
    buffer.Write(0, &request, sizeof(request));
    auto length = static_cast<size_t>(SendMessageW(list, LVM_GETITEMTEXTW, index, reinterpret_cast<LPARAM>(buffer.address())));
    // At most 1023 characters are read back, as one of the 1024 places is for the NUL.
    std::wstring text(std::min<size_t>(length, kItemTextChars - 1), L'\0');
    buffer.Read(text_offset, text.data(), text.size() * sizeof(wchar_t));
    const auto state = static_cast<UINT>(SendMessageW(list, LVM_GETITEMSTATE, index, LVIS_STATEIMAGEMASK));
    // The check box state is a state image index: 1 is unticked (0x1000), 2 is ticked (0x2000).
    items.push_back({text, (state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2)});
  }
  return items;
}

bool TickListItem(HWND list, int index, bool ticked) {
  RemoteBuffer buffer(list, sizeof(LVITEMW));
  if (!buffer) return false;
  LVITEMW change{};
  change.stateMask = LVIS_STATEIMAGEMASK;
  change.state = INDEXTOSTATEIMAGEMASK(ticked ? 2 : 1);
  buffer.Write(0, &change, sizeof(change));
  return SendMessageW(list, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(buffer.address())) != 0;
}

}  // namespace qlx::uidriver

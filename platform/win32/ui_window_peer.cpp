// The page window: fixed single border, no minimise or maximise box, centred, the
// program's icon; it refuses to close and hands its children's notifications and its
// timers' ticks to the model, each at the boundary.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/win32/common_controls.h"
#include "platform/win32/ui_peers.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32_ui {
namespace {

constexpr wchar_t kPageClass[] = L"QlxPage";
// Without WS_VISIBLE the window is created hidden and appears only through
// Refresh(kWindowVisible); WS_CLIPCHILDREN keeps the page's background from being painted over its
// controls.
constexpr DWORD kPageStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// The program's icon: resource 1 of its own file.
constexpr int kProgramIconId = 1;

class TimerPeer;
class DeferredControlPeer;

// The native window comes into being the first time the page is shown: a page that is
// built and filled hidden at start-up costs no window-system work until the user
// reaches it. Until then the model holds every state,
// and the new window takes it all over.
class WindowPeer : public native::WindowPeer {
 public:
  explicit WindowPeer(Window& window) : window_model_(window) {}
  WindowPeer(const WindowPeer&) = delete;
  WindowPeer& operator=(const WindowPeer&) = delete;
  ~WindowPeer() override;

  void Refresh(int aspect) override;
  // Before the window exists Handle() is null, and GetForegroundWindow can return null too, so the
  // first test keeps two nulls from counting as a match.
  bool IsForeground() const override { return Handle() && GetForegroundWindow() == Handle(); }
  void Focus(Control& control) override;
  Control* FocusedControl() const override;
  std::unique_ptr<native::ControlPeer> CreateControlPeer(Control& control) override;
  std::unique_ptr<native::TimerPeer> CreateTimerPeer(Timer& timer) override;

  HWND Handle() const { return window_.get(); }
  void Forget(UINT_PTR timer_id) { timers_.erase(timer_id); }
  void Forget(DeferredControlPeer* control);

 private:
  static const wchar_t* ClassName();
  void Realize();
  // Our control drawn by a direct child window; null for a window that is none of ours.
  ControlPeerBase* OwnChild(HWND child) const;
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

  Window& window_model_;
  WindowHandle window_;
  GlobalAtom name_atom_;
  // In the order the controls were added: their windows are made in that order, which
  // is their stacking and tab order.
  std::vector<DeferredControlPeer*> controls_;
  // Borrowed pointers, as in controls_: whoever receives a peer from the Create functions owns it,
  // and its destructor takes it out again through Forget.
  std::map<UINT_PTR, TimerPeer*> timers_;
  // Counts up and is not reused, so a late WM_TIMER from a removed timer cannot tick a newer one.
  UINT_PTR next_timer_id_ = 1;
  // Where the keyboard focus goes when the window becomes active: a plain window would
  // otherwise take the focus itself, and no control would have it.
  HWND focus_ = nullptr;
  // The latest control given to Focus while there was no window; Realize passes it on once the
  // controls are drawn.
  Control* focus_before_window_ = nullptr;
};

// A control's peer: the drawing peer of its kind once the page has its window.
class DeferredControlPeer : public native::ControlPeer {
 public:
  DeferredControlPeer(Control& control, WindowPeer& window) : control_(control), window_(window) {}
  DeferredControlPeer(const DeferredControlPeer&) = delete;
  DeferredControlPeer& operator=(const DeferredControlPeer&) = delete;
  ~DeferredControlPeer() override { window_.Forget(this); }

  void Refresh(int aspect) override {
    // Changes made before the control is drawn can be dropped here, because MakePeer refreshes
    // every aspect when the drawing peer is made.
    if (drawn_) drawn_->Refresh(aspect);
  }
  void Realize(HWND parent);

 private:
  Control& control_;
  // Has to outlive this peer, whose destructor calls back into it.
  WindowPeer& window_;
  std::unique_ptr<native::ControlPeer> drawn_;
};

class TimerPeer : public native::TimerPeer {
 public:
  TimerPeer(Timer& timer, WindowPeer& window, UINT_PTR id) : timer_(timer), window_(window), id_(id) {}
  TimerPeer(const TimerPeer&) = delete;
  TimerPeer& operator=(const TimerPeer&) = delete;
  ~TimerPeer() override {
    // A WM_TIMER may already be queued when the timer is killed; once the id is forgotten, the
    // page finds no timer for it and leaves it to the default handling.
    if (window_.Handle()) KillTimer(window_.Handle(), id_);
    window_.Forget(id_);
  }

  // Without a window yet there is nothing to set: the window sets every timer it has
  // once it exists.
  void Refresh() override {
    if (!window_.Handle()) return;
    // SetTimer on an id already running replaces that timer, so a refresh starts the interval
    // afresh. An interval of zero or less counts as stopped.
    if (timer_.IsRunning() && timer_.Interval() > 0)
      SetTimer(window_.Handle(), id_, static_cast<UINT>(timer_.Interval()), nullptr);
    else
      KillTimer(window_.Handle(), id_);
  }
  Timer& Model() const { return timer_; }

 private:
  Timer& timer_;
  WindowPeer& window_;
  UINT_PTR id_;
};

RECT CentredWindowRect(TwipsSize client_size) {
  const int dpi = ScreenDpi();
  RECT frame{0, 0, TwipsToPixels(client_size.width, dpi), TwipsToPixels(client_size.height, dpi)};
  // Grows the client rectangle outwards by the frame, so left and top turn negative and the size
  // must be taken as a difference. With 8 pixels added on each side, a client 400 wide becomes -8
  // to 408, a width of 416, and on a screen 1920 wide left is 752.
  AdjustWindowRectEx(&frame, kPageStyle, FALSE, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return RECT{left, top, left + width, top + height};
}

HICON ProgramIcon(int size) {
  HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIconId), IMAGE_ICON, size, size,
                           LR_SHARED);
  // Both icons are shared ones that the system keeps, so nobody has to destroy them.
  return icon ? static_cast<HICON>(icon) : LoadIconW(nullptr, IDI_APPLICATION);
}

void WindowPeer::Realize() {
  if (Handle()) return;
  const RECT place = CentredWindowRect(window_model_.ClientSize());
  window_.reset(CreateWindowExW(0, ClassName(), ToWide(window_model_.Title()).c_str(), kPageStyle, place.left,
                                place.top, place.right - place.left, place.bottom - place.top, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr));
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  name_atom_ = TagWithName(Handle(), window_model_.Name());
  if (window_model_.IsTopmost()) Refresh(kWindowTopmost);
  for (DeferredControlPeer* control : controls_) control->Realize(Handle());
  for (const auto& [id, timer] : timers_) timer->Refresh();
  if (focus_before_window_) Focus(*std::exchange(focus_before_window_, nullptr));
}

void WindowPeer::Forget(DeferredControlPeer* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void DeferredControlPeer::Realize(HWND parent) {
  // The casts rely on Kind() naming the control's real class.
  switch (control_.Kind()) {
    case ControlKind::Label: drawn_ = CreateLabelPeer(static_cast<Label&>(control_), parent); break;
    case ControlKind::PushButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: drawn_ = CreateButtonPeer(control_, parent); break;
    case ControlKind::TextBox: drawn_ = CreateTextBoxPeer(static_cast<TextBox&>(control_), parent); break;
    case ControlKind::CheckList: drawn_ = CreateCheckListPeer(static_cast<CheckList&>(control_), parent); break;
    case ControlKind::Picture: drawn_ = CreatePicturePeer(static_cast<Picture&>(control_), parent); break;
    case ControlKind::Line: drawn_ = CreateLinePeer(static_cast<Line&>(control_), parent); break;
    case ControlKind::ProgressBar: drawn_ = CreateProgressBarPeer(static_cast<ProgressBar&>(control_), parent); break;
  }
}

WindowPeer::~WindowPeer() {
  if (!Handle()) return;
  // Releasing window_ after this body still sends the window messages; with the pointer cleared,
  // Procedure no longer reaches a peer being torn down. The property goes while the atom it holds
  // is still alive in name_atom_.
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0);
  RemovePropW(Handle(), kNameProperty);
}

const wchar_t* WindowPeer::ClassName() {
  static const wchar_t* const registered = [] {
    RegisterCommonControlClasses(ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES);
    // The icons belong to the class: set on each window instead, they cost the window
    // system two more rounds of converting and sending both images per page.
    return RegisterOwnClass(kPageClass, &WindowPeer::Procedure, IDC_ARROW, ProgramIcon(GetSystemMetrics(SM_CXICON)),
                            ProgramIcon(GetSystemMetrics(SM_CXSMICON)));
  }();
  return registered;
}

void WindowPeer::Refresh(int aspect) {
  // Hiding a page that has no window does not create one. Other changes made before then are
  // dropped, since Realize takes the title and the topmost state from the model.
  if (aspect == kWindowPrepared || (aspect == kWindowVisible && window_model_.IsVisible())) Realize();
  if (!Handle()) return;
  switch (aspect) {
    case kWindowTitle: SetWindowTextW(Handle(), ToWide(window_model_.Title()).c_str()); break;
    case kWindowTopmost:
      SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      break;
    case kWindowVisible:
      if (window_model_.IsVisible()) {
        ShowWindow(Handle(), SW_SHOW);
        SetForegroundWindow(Handle());
      } else {
        ShowWindow(Handle(), SW_HIDE);
      }
      break;
    default: break;
  }
}

ControlPeerBase* WindowPeer::OwnChild(HWND child) const {
  // The parent test leaves out windows nested deeper, such as the edit field a list view opens
  // inside itself.
  return child && GetParent(child) == Handle() ? ControlPeerBase::FromHandle(child) : nullptr;
}

void WindowPeer::Focus(Control& control) {
  if (!Handle()) {
    focus_before_window_ = &control;
    return;
  }
  for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    ControlPeerBase* peer = OwnChild(child);
    if (!peer || &peer->Model() != &control) continue;
    focus_ = child;
    // In an inactive page the child is only remembered, and WM_ACTIVATE gives it the focus later.
    if (GetActiveWindow() == Handle()) SetFocus(child);
    return;
  }
}

Control* WindowPeer::FocusedControl() const {
  if (!IsForeground()) return nullptr;
  ControlPeerBase* peer = OwnChild(GetFocus());
  return peer ? &peer->Model() : nullptr;
}

std::unique_ptr<native::ControlPeer> WindowPeer::CreateControlPeer(Control& control) {
  auto peer = std::make_unique<DeferredControlPeer>(control, *this);
  controls_.push_back(peer.get());
  if (Handle()) peer->Realize(Handle());
  return peer;
}

std::unique_ptr<native::TimerPeer> WindowPeer::CreateTimerPeer(Timer& timer) {
  const UINT_PTR id = next_timer_id_++;
  auto peer = std::make_unique<TimerPeer>(timer, *this, id);
  timers_[id] = peer.get();
  return peer;
}

LRESULT CALLBACK WindowPeer::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* peer = reinterpret_cast<WindowPeer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!peer) return DefWindowProcW(window, message, wparam, lparam);
  return peer->Handle(message, wparam, lparam);
}

LRESULT WindowPeer::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE: return 0;  // only the pages' own actions end the program
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        // Remembers the focused control for the page's return; if the focus is elsewhere, the
        // earlier choice stays.
        if (OwnChild(GetFocus())) focus_ = GetFocus();
      } else if (focus_ && IsWindowEnabled(focus_) && IsWindowVisible(focus_)) {
        // Returning here skips DefWindowProcW, which would put the focus on the page itself.
        SetFocus(focus_);
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      // The system uses the low four bits of the command itself, so they are masked off: 0xF063
      // becomes 0xF060, which is SC_CLOSE.
      if ((wparam & 0xFFF0) == SC_CLOSE) return 0;
      break;
    case WM_COMMAND:
      // lparam is zero for commands from menus and accelerators, which have no control window.
      if (auto* child = lparam ? ControlPeerBase::FromHandle(reinterpret_cast<HWND>(lparam)) : nullptr) {
        native::RunAtBoundary([child, wparam] { child->OnCommand(HIWORD(wparam)); });
        return 0;
      }
      break;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (auto* child = ControlPeerBase::FromHandle(header->hwndFrom)) {
        LRESULT result = 0;
        bool handled = false;
        native::RunAtBoundary([&] { handled = child->OnNotify(*header, result); });
        if (handled) return result;
      }
      break;
    }
    // Read-only and disabled edit boxes ask through WM_CTLCOLORSTATIC rather than WM_CTLCOLOREDIT,
    // so one path serves all three messages.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      if (auto* child = ControlPeerBase::FromHandle(reinterpret_cast<HWND>(lparam))) {
        if (HBRUSH brush = child->OnColor(reinterpret_cast<HDC>(wparam))) return reinterpret_cast<LRESULT>(brush);
      }
      break;
    case WM_TIMER: {
      auto found = timers_.find(wparam);
      if (found != timers_.end()) {
        // Taken out of the map first: a tick that destroys its timer's peer erases this entry, and
        // found would then dangle.
        Timer* timer = &found->second->Model();
        native::RunAtBoundary([timer] { timer->Tick(); });
        return 0;
      }
      break;
    }
    default: break;
  }
  return DefWindowProcW(Handle(), message, wparam, lparam);
}

}  // namespace
}  // namespace qlx::platform::win32_ui

namespace qlx::platform::native {

std::unique_ptr<WindowPeer> CreateWindowPeer(Window& window) {
  return std::make_unique<win32_ui::WindowPeer>(window);
}

}  // namespace qlx::platform::native

// The page window: fixed single border, no minimise or maximise box, centred, the
// program's icon; it refuses to close and hands its children's notifications and its
// timers' ticks to the model, each at the boundary.
#include <map>

#include "platform/win32/ui_peers.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32_ui {
namespace {

constexpr wchar_t kPageClass[] = L"QlxPage";
constexpr DWORD kPageStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// The program's icon: resource 1 of its own file.
constexpr int kProgramIconId = 1;

class TimerPeer;

class WindowPeer : public native::WindowPeer {
 public:
  explicit WindowPeer(Window& window);
  WindowPeer(const WindowPeer&) = delete;
  WindowPeer& operator=(const WindowPeer&) = delete;
  ~WindowPeer() override;

  void Refresh(int aspect) override;
  bool IsForeground() const override { return GetForegroundWindow() == Handle(); }
  void Focus(Control& control) override;
  Control* FocusedControl() const override;
  std::unique_ptr<native::ControlPeer> CreateControlPeer(Control& control) override;
  std::unique_ptr<native::TimerPeer> CreateTimerPeer(Timer& timer) override;

  HWND Handle() const { return window_.get(); }
  void Forget(UINT_PTR timer_id) { timers_.erase(timer_id); }

 private:
  static const wchar_t* ClassName();
  // Our control drawn by a direct child window; null for a window that is none of ours.
  ControlPeerBase* OwnChild(HWND child) const;
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

  Window& window_model_;
  WindowHandle window_;
  GlobalAtom name_atom_;
  std::map<UINT_PTR, Timer*> timers_;
  UINT_PTR next_timer_id_ = 1;
  // Where the keyboard focus goes when the window becomes active: a plain window would
  // otherwise take the focus itself, and no control would have it.
  HWND focus_ = nullptr;
};

class TimerPeer : public native::TimerPeer {
 public:
  TimerPeer(Timer& timer, WindowPeer& window, UINT_PTR id) : timer_(timer), window_(window), id_(id) {}
  TimerPeer(const TimerPeer&) = delete;
  TimerPeer& operator=(const TimerPeer&) = delete;
  ~TimerPeer() override {
    KillTimer(window_.Handle(), id_);
    window_.Forget(id_);
  }

  void Refresh() override {
    if (timer_.IsRunning() && timer_.Interval() > 0)
      SetTimer(window_.Handle(), id_, static_cast<UINT>(timer_.Interval()), nullptr);
    else
      KillTimer(window_.Handle(), id_);
  }

 private:
  Timer& timer_;
  WindowPeer& window_;
  UINT_PTR id_;
};

RECT CentredWindowRect(TwipsSize client_size) {
  const int dpi = ScreenDpi();
  RECT frame{0, 0, TwipsToPixels(client_size.width, dpi), TwipsToPixels(client_size.height, dpi)};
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
  return icon ? static_cast<HICON>(icon) : LoadIconW(nullptr, IDI_APPLICATION);
}

WindowPeer::WindowPeer(Window& window) : window_model_(window) {
  const RECT place = CentredWindowRect(window.ClientSize());
  window_.reset(CreateWindowExW(0, ClassName(), L"", kPageStyle, place.left, place.top, place.right - place.left,
                                place.bottom - place.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  name_atom_ = TagWithName(Handle(), window.Name());
  SendMessageW(Handle(), WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(ProgramIcon(GetSystemMetrics(SM_CXICON))));
  SendMessageW(Handle(), WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(ProgramIcon(GetSystemMetrics(SM_CXSMICON))));
}

WindowPeer::~WindowPeer() {
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0);
  RemovePropW(Handle(), kNameProperty);
}

const wchar_t* WindowPeer::ClassName() {
  static const wchar_t* const registered = [] {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    return RegisterOwnClass(kPageClass, &WindowPeer::Procedure, IDC_ARROW);
  }();
  return registered;
}

void WindowPeer::Refresh(int aspect) {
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
  return child && GetParent(child) == Handle() ? ControlPeerBase::FromHandle(child) : nullptr;
}

void WindowPeer::Focus(Control& control) {
  for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    ControlPeerBase* peer = OwnChild(child);
    if (!peer || &peer->Model() != &control) continue;
    focus_ = child;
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
  switch (control.Kind()) {
    case ControlKind::Label: return CreateLabelPeer(static_cast<Label&>(control), Handle());
    case ControlKind::PushButton:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: return CreateButtonPeer(control, Handle());
    case ControlKind::TextBox: return CreateTextBoxPeer(static_cast<TextBox&>(control), Handle());
    case ControlKind::CheckList: return CreateCheckListPeer(static_cast<CheckList&>(control), Handle());
    case ControlKind::Picture: return CreatePicturePeer(static_cast<Picture&>(control), Handle());
    case ControlKind::Line: return CreateLinePeer(static_cast<Line&>(control), Handle());
    case ControlKind::ProgressBar: return CreateProgressBarPeer(static_cast<ProgressBar&>(control), Handle());
  }
  return nullptr;
}

std::unique_ptr<native::TimerPeer> WindowPeer::CreateTimerPeer(Timer& timer) {
  const UINT_PTR id = next_timer_id_++;
  timers_[id] = &timer;
  return std::make_unique<TimerPeer>(timer, *this, id);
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
        if (OwnChild(GetFocus())) focus_ = GetFocus();
      } else if (focus_ && IsWindowEnabled(focus_) && IsWindowVisible(focus_)) {
        SetFocus(focus_);
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_CLOSE) return 0;
      break;
    case WM_COMMAND:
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
        Timer* timer = found->second;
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

#include <cmath>
#include <map>
#include <tuple>

#include "platform/win32/ui_peers.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32_ui {

// System colours are looked up on each call, so a changed colour scheme shows at the next resolve.
// An index outside the listed ones falls back to the button face.
COLORREF Resolve(Color color) {
  if (!color.IsSystem()) return color.ColorRef();
  switch (color.SystemIndex()) {
    case SystemColor::ButtonFace: return GetSysColor(COLOR_BTNFACE);
    case SystemColor::ButtonText: return GetSysColor(COLOR_BTNTEXT);
    case SystemColor::GrayText: return GetSysColor(COLOR_GRAYTEXT);
    case SystemColor::Highlight: return GetSysColor(COLOR_HIGHLIGHT);
    case SystemColor::HighlightText: return GetSysColor(COLOR_HIGHLIGHTTEXT);
    case SystemColor::Window: return GetSysColor(COLOR_WINDOW);
    case SystemColor::WindowText: return GetSysColor(COLOR_WINDOWTEXT);
  }
  return GetSysColor(COLOR_BTNFACE);
}

// Width and height are converted on their own and added to the left and top edges. At 96 dpi a
// pixel is 15 twips, so left 150 and width 300 give 10 and 20, hence right 30. A zero size still
// gives one pixel.
RECT ToPixels(TwipsRect bounds, int dpi) {
  const int left = TwipsToPixels(bounds.left, dpi);
  const int top = TwipsToPixels(bounds.top, dpi);
  const int width = std::max(TwipsToPixels(bounds.width, dpi), 1);
  const int height = std::max(TwipsToPixels(bounds.height, dpi), 1);
  return RECT{left, top, left + width, top + height};
}

namespace {

FontHandle CreateFontFor(const Font& font, int dpi) {
  // A negative height asks for the character height without internal leading: 9 points at 96 dpi
  // is 9 * 96 / 72 = 12, passed as -12.
  const int height = -static_cast<int>(std::lround(font.points * dpi / 72.0));
  return FontHandle(CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, ToWide(font.face).c_str()));
}

// The style bits that make a new window show the control's state without a call after it.
DWORD StateStyle(const Control& control) {
  return (control.IsVisible() ? WS_VISIBLE : 0) | (control.IsEnabled() ? 0 : WS_DISABLED);
}

}  // namespace

HFONT SharedFont(const Font& font, int dpi) {
  // Only the interface thread makes controls; the fonts live as long as the process.
  static std::map<std::tuple<std::string, double, bool, int>, FontHandle> fonts;
  FontHandle& shared = fonts[{font.face, font.points, font.bold, dpi}];
  if (!shared) shared = CreateFontFor(font, dpi);
  return shared.get();
}

// The property holds only the atom's number, not the text, so the returned atom has to be kept for
// as long as the name is to be looked up. If no atom can be made, the window goes without the
// property.
GlobalAtom TagWithName(HWND window, const std::string& name) {
  GlobalAtom atom(GlobalAddAtomW(ToWide(name).c_str()));
  if (atom) SetPropW(window, kNameProperty, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(atom.get())));
  return atom;
}

const wchar_t* RegisterOwnClass(const wchar_t* name, WNDPROC procedure, const wchar_t* cursor, HICON big_icon,
                                HICON small_icon) {
  WNDCLASSEXW type{};
  type.cbSize = sizeof(type);
  type.lpfnWndProc = procedure;
  type.hInstance = GetModuleHandleW(nullptr);
  type.hIcon = big_icon;
  type.hIconSm = small_icon;
  type.hCursor = LoadCursorW(nullptr, cursor);
  type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  type.lpszClassName = name;
  RegisterClassExW(&type);
  return name;
}

ControlPeerBase::ControlPeerBase(Control& control, HWND parent, const wchar_t* window_class, DWORD style,
                                 DWORD ex_style)
    : control_(control) {
  const RECT place = ToPixels(control.Bounds(), ScreenDpi());
  // Clipped by its siblings, so a control paints only what the stacking order leaves it.
  // Its text, visibility and enabled state come with the window: each later call is a
  // round trip to the window system.
  window_.reset(CreateWindowExW(ex_style, window_class, ToWide(control.Text()).c_str(),
                                WS_CHILD | WS_CLIPSIBLINGS | StateStyle(control) | style, place.left, place.top,
                                place.right - place.left, place.bottom - place.top, parent, nullptr,
                                GetModuleHandleW(nullptr), nullptr));
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  name_atom_ = TagWithName(Handle(), control.Name());
}

void ControlPeerBase::PlaceAboveSiblings() {
  SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Clears the pointer while the window still exists, so messages that arrive during its destruction
// find no peer instead of a dead one.
ControlPeerBase::~ControlPeerBase() {
  if (!Handle()) return;
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0);
  RemovePropW(Handle(), kNameProperty);
}

// Valid only for windows whose user data is set by this class; the value is cast without a check.
ControlPeerBase* ControlPeerBase::FromHandle(HWND window) {
  return reinterpret_cast<ControlPeerBase*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::string ControlPeerBase::WindowText() const {
  // One extra place for the terminator: "OK" has length 2, so the buffer holds 3, and the count
  // returned by GetWindowTextW cuts it back to 2.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(Handle())) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()))));
  return FromWide(text);
}

void ControlPeerBase::RefreshText() {
  if (WindowText() == control_.Text()) return;  // keeps the caret where the user typed
  // Marks the change as coming from the model, so that notification code testing Applying() does
  // not take it for user input.
  ApplyingScope applying(*this);
  SetWindowTextW(Handle(), ToWide(control_.Text()).c_str());
}

void ControlPeerBase::RefreshColors() {
  back_brush_.reset(CreateSolidBrush(Resolve(control_.BackColor())));
  Repaint();
}

void ControlPeerBase::RefreshFont() {
  // A window not yet drawn paints in its font anyway; a drawn one is redrawn with it.
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(SharedFont(control_.GetFont(), ScreenDpi())),
               !completing_);
}

void ControlPeerBase::Repaint() {
  if (!completing_) InvalidateRect(Handle(), nullptr, TRUE);
}

void ControlPeerBase::Refresh(int aspect) {
  switch (aspect) {
    case kAspectText: RefreshText(); break;
    case kAspectEnabled: EnableWindow(Handle(), control_.IsEnabled()); break;
    case kAspectVisible: ShowWindow(Handle(), control_.IsVisible() ? SW_SHOWNA : SW_HIDE); break;
    case kAspectFont: RefreshFont(); break;
    case kAspectColors: RefreshColors(); break;
    default: break;
  }
  RefreshOwn(aspect);
}

void ControlPeerBase::Complete() {
  completing_ = true;
  RefreshFont();
  RefreshColors();
  // The window was made with the text, visibility and enabled state.
  for (int aspect : {kAspectFont, kAspectColors, kAspectText, kAspectEnabled, kAspectChecked, kAspectItems,
                     kAspectValue, kAspectImage, kAspectAlignment, kAspectVisible})
    RefreshOwn(aspect);
  completing_ = false;
}

// The background colour set here fills behind the text and the returned brush fills the rest. The
// peer keeps ownership of the brush, which must stay valid while the control paints.
HBRUSH ControlPeerBase::OnColor(HDC dc) {
  SetTextColor(dc, Resolve(control_.ForeColor()));
  SetBkColor(dc, Resolve(control_.BackColor()));
  return back_brush_.get();
}

}  // namespace qlx::platform::win32_ui

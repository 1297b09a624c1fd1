// Push buttons, option buttons and check boxes: BUTTON controls whose checked state the
// model owns, so the non-automatic styles are used and a click goes through Click().
#include "platform/win32/ui_peers.h"

#include <vssym32.h>

#include "platform/win32/theme_functions.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform::win32_ui {
namespace {

DWORD ButtonStyleOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::OptionButton: return BS_RADIOBUTTON;
    case ControlKind::CheckBox: return BS_CHECKBOX;
    default: return BS_PUSHBUTTON;
  }
}

// A control that is neither an option button nor a check box counts as unchecked.
bool IsCheckedInModel(const Control& control) {
  if (auto* option = dynamic_cast<const OptionButton*>(&control)) return option->IsSelected();
  if (auto* box = dynamic_cast<const CheckBox*>(&control)) return box->IsChecked();
  return false;
}

class ButtonPeer : public ControlPeerBase {
 public:
  ButtonPeer(Control& control, HWND parent)
      : ControlPeerBase(control, parent, L"BUTTON", WS_TABSTOP | BS_MULTILINE | ButtonStyleOf(control.Kind())) {}

  void OnCommand(WORD code) override {
    if (code == BN_CLICKED) control_.Click();
  }

  HBRUSH OnColor(HDC dc) override {
    // Push buttons are drawn by the system's theme.
    return control_.Kind() == ControlKind::PushButton ? nullptr : ControlPeerBase::OnColor(dc);
  }

  // A push button with a caption colour of its own: the frame as the system draws it,
  // the caption in that colour.
  bool OnNotify(const NMHDR& header, LRESULT& result) override {
    // With the standard caption colour the control draws itself; only a push button with another
    // colour is handled here.
    if (header.code != NM_CUSTOMDRAW || control_.Kind() != ControlKind::PushButton ||
        control_.ForeColor() == Color::System(SystemColor::ButtonText))
      return false;
    const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(header);
    if (draw.dwDrawStage != CDDS_PREPAINT) return false;
    DrawFrame(draw);
    DrawCaption(draw);
    // Tells the control to draw nothing more, so the frame, caption and focus rectangle must all
    // have been drawn by now.
    result = CDRF_SKIPDEFAULT;
    return true;
  }

 protected:
  void RefreshOwn(int aspect) override {
    if (aspect == kAspectColors) Repaint();
    // A new button is made unchecked.
    if (aspect == kAspectChecked && control_.Kind() != ControlKind::PushButton &&
        !(Completing() && !IsCheckedInModel(control_)))
      SendMessageW(Handle(), BM_SETCHECK, IsCheckedInModel(control_) ? BST_CHECKED : BST_UNCHECKED, 0);
  }

 private:
  void DrawFrame(const NMCUSTOMDRAW& draw) const {
    RECT frame = draw.rc;
    const ThemeFunctions& theme_functions = Theme();
    if (HTHEME theme = theme_functions.available() ? theme_functions.openThemeData(Handle(), L"BUTTON") : nullptr) {
      int state = PBS_NORMAL;
      if (draw.uItemState & CDIS_DISABLED) state = PBS_DISABLED;
      else if (draw.uItemState & CDIS_SELECTED) state = PBS_PRESSED;
      else if (draw.uItemState & CDIS_HOT) state = PBS_HOT;
      theme_functions.drawThemeParentBackground(Handle(), draw.hdc, &frame);
      theme_functions.drawThemeBackground(theme, draw.hdc, BP_PUSHBUTTON, state, &frame, nullptr);
      theme_functions.closeThemeData(theme);
      return;
    }
    UINT state = DFCS_BUTTONPUSH;
    if (draw.uItemState & CDIS_SELECTED) state |= DFCS_PUSHED;
    if (draw.uItemState & CDIS_DISABLED) state |= DFCS_INACTIVE;
    DrawFrameControl(draw.hdc, &frame, DFC_BUTTON, state);
  }

  void DrawCaption(const NMCUSTOMDRAW& draw) const {
    RECT text_area = draw.rc;
    std::wstring caption = ToWide(control_.Text());
    // Selects the font the control was given through WM_SETFONT; the previous one is put back
    // below because the device context is borrowed.
    const HGDIOBJ previous_font =
        SelectObject(draw.hdc, reinterpret_cast<HGDIOBJ>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    SetBkMode(draw.hdc, TRANSPARENT);
    SetTextColor(draw.hdc, Resolve(control_.ForeColor()));
    // DT_NOPREFIX draws an ampersand as itself, so "A & B" appears unchanged.
    DrawTextW(draw.hdc, caption.c_str(), static_cast<int>(caption.size()), &text_area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(draw.hdc, previous_font);
    if (draw.uItemState & CDIS_FOCUS) {
      // Keeps the focus rectangle inside the frame: an area of 0,0 to 75,23 becomes 3,3 to 72,20.
      InflateRect(&text_area, -3, -3);
      DrawFocusRect(draw.hdc, &text_area);
    }
  }
};

}  // namespace

std::unique_ptr<native::ControlPeer> CreateButtonPeer(Control& control, HWND parent) {
  return MakePeer<ButtonPeer>(control, parent);
}

}  // namespace qlx::platform::win32_ui

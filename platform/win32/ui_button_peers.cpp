// Push buttons, option buttons and check boxes: BUTTON controls whose checked state the
// model owns, so the non-automatic styles are used and a click goes through Click().
#include "platform/win32/ui_peers.h"

namespace qlx::platform::win32_ui {
namespace {

DWORD ButtonStyleOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::OptionButton: return BS_RADIOBUTTON;
    case ControlKind::CheckBox: return BS_CHECKBOX;
    default: return BS_PUSHBUTTON;
  }
}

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

 protected:
  void RefreshOwn(int aspect) override {
    if (aspect == kAspectChecked && control_.Kind() != ControlKind::PushButton)
      SendMessageW(Handle(), BM_SETCHECK, IsCheckedInModel(control_) ? BST_CHECKED : BST_UNCHECKED, 0);
  }
};

}  // namespace

std::unique_ptr<native::ControlPeer> CreateButtonPeer(Control& control, HWND parent) {
  return MakePeer<ButtonPeer>(control, parent);
}

}  // namespace qlx::platform::win32_ui

// Text boxes: EDIT controls. The user's typing reaches the model through EN_CHANGE.
#include "platform/win32/ui_peers.h"

namespace qlx::platform::win32_ui {
namespace {

DWORD EditStyleOf(TextBoxStyle style) {
  if (style == TextBoxStyle::MultiLineReadOnly)
    return WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL;
  return WS_TABSTOP | ES_AUTOHSCROLL;
}

class TextBoxPeer : public ControlPeerBase {
 public:
  TextBoxPeer(TextBox& box, HWND parent)
      : ControlPeerBase(box, parent, L"EDIT", EditStyleOf(box.Style()), WS_EX_CLIENTEDGE) {
    // Zero raises the limit on typed text from the control's default to the largest it supports.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
  }

  void OnCommand(WORD code) override {
    // Setting the window's text from the model can raise EN_CHANGE too; Applying() keeps that echo
    // from being written back as if the user had typed it.
    if (code == EN_CHANGE && !Applying()) control_.SetText(WindowText());
  }
};

}  // namespace

std::unique_ptr<native::ControlPeer> CreateTextBoxPeer(TextBox& box, HWND parent) {
  return MakePeer<TextBoxPeer>(box, parent);
}

}  // namespace qlx::platform::win32_ui

// Labels and lines: STATIC controls painted in the control's colours.
#include "platform/win32/ui_peers.h"

namespace qlx::platform::win32_ui {
namespace {

DWORD AlignmentStyle(Alignment alignment) {
  switch (alignment) {
    case Alignment::Center: return SS_CENTER;
    case Alignment::Right: return SS_RIGHT;
    default: return SS_LEFT;
  }
}

class LabelPeer : public ControlPeerBase {
 public:
  LabelPeer(Label& label, HWND parent)
      : ControlPeerBase(label, parent, L"STATIC", SS_NOTIFY | SS_NOPREFIX | AlignmentStyle(label.GetAlignment())),
        label_(label) {}

  void OnCommand(WORD code) override {
    if (code == STN_CLICKED) control_.Click();
  }

 protected:
  void RefreshOwn(int aspect) override {
    if (aspect != kAspectAlignment) return;
    LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
    SetWindowLongPtrW(Handle(), GWL_STYLE, style | AlignmentStyle(label_.GetAlignment()));
    InvalidateRect(Handle(), nullptr, TRUE);
  }

 private:
  Label& label_;
};

// A line is a one-pixel STATIC filled with the line's colour.
class LinePeer : public ControlPeerBase {
 public:
  LinePeer(Line& line, HWND parent) : ControlPeerBase(line, parent, L"STATIC", 0) {}

  HBRUSH OnColor(HDC) override {
    brush_.reset(CreateSolidBrush(Resolve(control_.ForeColor())));
    return brush_.get();
  }

 private:
  BrushHandle brush_;
};

}  // namespace

std::unique_ptr<native::ControlPeer> CreateLabelPeer(Label& label, HWND parent) {
  return MakePeer<LabelPeer>(label, parent);
}

std::unique_ptr<native::ControlPeer> CreateLinePeer(Line& line, HWND parent) {
  return MakePeer<LinePeer>(line, parent);
}

}  // namespace qlx::platform::win32_ui

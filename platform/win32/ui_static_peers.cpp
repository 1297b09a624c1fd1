// Labels and lines: STATIC controls painted in the control's colours.
#include "platform/win32/ui_peers.h"
#include "platform/win32/wide_text.h"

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
        label_(label) {
    PlaceAboveSiblings();
  }

  void OnCommand(WORD code) override {
    if (code == STN_CLICKED) control_.Click();
  }

 protected:
  void RefreshOwn(int aspect) override {
    if (aspect == kAspectText || aspect == kAspectFont) FitLeadingBlanks();
    // A new label is made with its alignment.
    if (aspect != kAspectAlignment || Completing()) return;
    LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
    SetWindowLongPtrW(Handle(), GWL_STYLE, style | AlignmentStyle(label_.GetAlignment()));
    InvalidateRect(Handle(), nullptr, TRUE);
  }

 private:
  // Header titles are pushed right with leading blanks sized for a short text; a longer
  // one (a version's name in the progress heading) would wrap into the line below.
  // The blanks are padding, so the label gives up as many as it must to keep the words
  // on one line, and draws the rest as it is.
  void FitLeadingBlanks() {
    const std::wstring text = ToWide(label_.Text());
    if (text.empty() || text.front() != L' ') return;
    RECT client{};
    GetClientRect(Handle(), &client);
    const ScreenDc dc(GetDC(nullptr));
    const HGDIOBJ previous = SelectObject(dc.get(), reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
    size_t dropped = 0;
    SIZE extent{};
    while (dropped < text.size() && text[dropped] == L' ' &&
           GetTextExtentPoint32W(dc.get(), text.c_str() + dropped, static_cast<int>(text.size() - dropped), &extent) &&
           extent.cx > client.right) {
      ++dropped;
    }
    SelectObject(dc.get(), previous);
    if (dropped > 0) SetWindowTextW(Handle(), text.c_str() + dropped);
  }

  Label& label_;
};

// A line is a one-pixel STATIC filled with the line's colour.
class LinePeer : public ControlPeerBase {
 public:
  LinePeer(Line& line, HWND parent) : ControlPeerBase(line, parent, L"STATIC", 0) { PlaceAboveSiblings(); }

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

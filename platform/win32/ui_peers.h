#pragma once
// The win32 control peers: each mirrors one control of ui.h into a child window and
// turns that window's notifications back into calls on the control.
#include <windows.h>
#include <commctrl.h>

#include <memory>

#include "platform/ui.h"
#include "platform/ui_native.h"
#include "platform/win32/ui_handles.h"

namespace qlx::platform::win32_ui {

// Window property holding the global atom of a window's or control's name
// ("Form1", "command2"), so a driver in another process can tell them apart.
constexpr wchar_t kNameProperty[] = L"QlxName";

COLORREF Resolve(Color color);
// Left, top, right, bottom in pixels; a dimension of zero becomes one pixel.
RECT ToPixels(TwipsRect bounds, int dpi);
// One font object per face, size, weight and DPI, shared by every control that uses it.
HFONT SharedFont(const Font& font, int dpi);
GlobalAtom TagWithName(HWND window, const std::string& name);
// Registers one of our own window classes (button-face background), with the icons its
// windows show when given; returns its name.
const wchar_t* RegisterOwnClass(const wchar_t* name, WNDPROC procedure, const wchar_t* cursor,
                                HICON big_icon = nullptr, HICON small_icon = nullptr);

class ControlPeerBase : public native::ControlPeer {
 public:
  ControlPeerBase(Control& control, HWND parent, const wchar_t* window_class, DWORD style, DWORD ex_style = 0);
  ControlPeerBase(const ControlPeerBase&) = delete;
  ControlPeerBase& operator=(const ControlPeerBase&) = delete;
  ~ControlPeerBase() override;

  void Refresh(int aspect) override;
  // Once the peer is built: what the new window does not have yet, without repainting
  // what has not been drawn.
  void Complete();
  HWND Handle() const { return window_.get(); }
  Control& Model() const { return control_; }
  static ControlPeerBase* FromHandle(HWND window);

  virtual void OnCommand(WORD /*code*/) {}
  virtual bool OnNotify(const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
  // WM_CTLCOLOR...: null leaves the colours to the system.
  virtual HBRUSH OnColor(HDC dc);

 protected:
  virtual void RefreshOwn(int /*aspect*/) {}
  // A new child window goes below its siblings. Labels and lines are drawn on the page
  // as a form designer draws them, each later one on top of the earlier ones; focusable
  // controls stay where they are, because their stacking order is their tab order.
  void PlaceAboveSiblings();
  // Notifications caused by the peer's own updates are not the user's and are ignored.
  bool Applying() const { return applying_ > 0; }
  class ApplyingScope {
   public:
    explicit ApplyingScope(ControlPeerBase& peer) : peer_(peer) { ++peer_.applying_; }
    ~ApplyingScope() { --peer_.applying_; }
    ApplyingScope(const ApplyingScope&) = delete;
    ApplyingScope& operator=(const ApplyingScope&) = delete;

   private:
    ControlPeerBase& peer_;
  };
  std::string WindowText() const;
  // Invalidates the window, unless it is being completed and so has not been drawn.
  void Repaint();
  // Within Complete: the window has what it was made with and nothing else.
  bool Completing() const { return completing_; }

  Control& control_;

 private:
  void RefreshText();
  void RefreshColors();
  void RefreshFont();

  WindowHandle window_;
  GlobalAtom name_atom_;
  BrushHandle back_brush_;
  int applying_ = 0;
  bool completing_ = false;
};

template <class Peer, class... Args>
std::unique_ptr<native::ControlPeer> MakePeer(Args&&... args) {
  auto peer = std::make_unique<Peer>(std::forward<Args>(args)...);
  peer->Complete();
  return peer;
}

std::unique_ptr<native::ControlPeer> CreateButtonPeer(Control& control, HWND parent);
std::unique_ptr<native::ControlPeer> CreateLabelPeer(Label& label, HWND parent);
std::unique_ptr<native::ControlPeer> CreateLinePeer(Line& line, HWND parent);
std::unique_ptr<native::ControlPeer> CreateTextBoxPeer(TextBox& box, HWND parent);
std::unique_ptr<native::ControlPeer> CreateCheckListPeer(CheckList& list, HWND parent);
std::unique_ptr<native::ControlPeer> CreatePicturePeer(Picture& picture, HWND parent);
std::unique_ptr<native::ControlPeer> CreateProgressBarPeer(ProgressBar& bar, HWND parent);

}  // namespace qlx::platform::win32_ui

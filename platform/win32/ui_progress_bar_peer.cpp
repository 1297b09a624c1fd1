// The progress bar: 0 to 100, with the bar and track colours the page sets.
#include "platform/win32/ui_peers.h"

#include "platform/win32/theme_functions.h"

namespace qlx::platform::win32_ui {
namespace {

class ProgressBarPeer : public ControlPeerBase {
 public:
  ProgressBarPeer(ProgressBar& bar, HWND parent) : ControlPeerBase(bar, parent, PROGRESS_CLASSW, 0), bar_(bar) {
    // A themed bar ignores the colour messages, and the pages' bar is green on white. A
    // class list naming no class turns the theme off (Wine refuses the usual empty one).
    if (Theme().available()) Theme().setWindowTheme(Handle(), L" ", L" ");
    SendMessageW(Handle(), PBM_SETRANGE32, 0, 100);
  }

 protected:
  void RefreshOwn(int aspect) override {
    if (aspect == kAspectValue) SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(bar_.Value()), 0);
    if (aspect == kAspectColors) {
      SendMessageW(Handle(), PBM_SETBARCOLOR, 0, static_cast<LPARAM>(Resolve(bar_.ForeColor())));
      SendMessageW(Handle(), PBM_SETBKCOLOR, 0, static_cast<LPARAM>(Resolve(bar_.BackColor())));
    }
  }

 private:
  ProgressBar& bar_;
};

}  // namespace

std::unique_ptr<native::ControlPeer> CreateProgressBarPeer(ProgressBar& bar, HWND parent) {
  return MakePeer<ProgressBarPeer>(bar, parent);
}

}  // namespace qlx::platform::win32_ui

// Pictures: a window class of our own that paints the control's image stretched to its
// bounds and reports clicks.
#include "platform/win32/ui_peers.h"

namespace qlx::platform::win32_ui {
namespace {

constexpr wchar_t kPictureClass[] = L"QlxPicture";

class PicturePeer : public ControlPeerBase {
 public:
  PicturePeer(Picture& picture, HWND parent) : ControlPeerBase(picture, parent, ClassName(), 0), picture_(picture) {}

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Windows of this class are made by PicturePeer's constructor, which makes the downcast valid;
    // a window without a peer gets the default handling.
    auto* peer = static_cast<PicturePeer*>(FromHandle(window));
    if (peer && message == WM_PAINT) {
      peer->Paint();
      return 0;
    }
    if (peer && message == WM_LBUTTONUP) {
      native::RunAtBoundary([peer] { peer->control_.Click(); });
      return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }

 protected:
  void RefreshOwn(int aspect) override {
    if (aspect == kAspectImage) Repaint();
  }

 private:
  static const wchar_t* ClassName() {
    // The class must exist before the base creates the window; the static registers it once, for
    // the first picture.
    static const wchar_t* const registered = RegisterOwnClass(kPictureClass, &PicturePeer::Procedure, IDC_HAND);
    return registered;
  }

  void Paint() {
    // Comes before the image check so that even a picture with nothing to draw ends its WM_PAINT;
    // otherwise the message would come again and again.
    PaintScope paint(Handle());
    const Image& image = picture_.GetImage();
    // StretchDIBits goes by the header and would read past a short buffer: a 16 by 16 image must
    // bring exactly 256 pixels. Widening before the multiplication keeps large sizes from
    // overflowing int.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
      return;
    RECT client{};
    GetClientRect(Handle(), &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a pixel a row is already a multiple of four bytes, so rows need no padding.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(paint.dc(), HALFTONE);
    StretchDIBits(paint.dc(), 0, 0, client.right, client.bottom, 0, 0, image.width, image.height,
                  image.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  }

  Picture& picture_;
};

}  // namespace

std::unique_ptr<native::ControlPeer> CreatePicturePeer(Picture& picture, HWND parent) {
  return MakePeer<PicturePeer>(picture, parent);
}

}  // namespace qlx::platform::win32_ui

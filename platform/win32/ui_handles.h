/*
 * Each alias pairs a handle type with the one call that gives it back, so the handle is released
 * by the matching function when its owner lets go of it. PaintScope does the same for one round of
 * painting, with its constructor and destructor as the two ends.
 */
#pragma once
// Move-only owners of the user-interface handles: windows, GDI objects, global atoms,
// the screen's device context and shell item lists.
#include <windows.h>
#include <shlobj.h>

#include "platform/unique_resource.h"

namespace qlx::platform {

namespace ui_handle_detail {
// DestroyWindow works only on the thread that created the window.
inline void DestroyWindowHandle(HWND window) { DestroyWindow(window); }
template <class T>
void DeleteGdiObject(T object) {
  // A font, brush or bitmap must be selected out of its device context before its owner gets here.
  DeleteObject(object);
}
inline void DeleteGlobalAtom(ATOM atom) { GlobalDeleteAtom(atom); }
inline void FreeItemList(PIDLIST_ABSOLUTE list) { CoTaskMemFree(list); }
inline void ReleaseScreenDc(HDC dc) { ReleaseDC(nullptr, dc); }
}  // namespace ui_handle_detail

using WindowHandle = UniqueResource<HWND, ui_handle_detail::DestroyWindowHandle>;
using FontHandle = UniqueResource<HFONT, ui_handle_detail::DeleteGdiObject<HFONT>>;
using BrushHandle = UniqueResource<HBRUSH, ui_handle_detail::DeleteGdiObject<HBRUSH>>;
using BitmapHandle = UniqueResource<HBITMAP, ui_handle_detail::DeleteGdiObject<HBITMAP>>;
using GlobalAtom = UniqueResource<ATOM, ui_handle_detail::DeleteGlobalAtom>;
using ItemList = UniqueResource<PIDLIST_ABSOLUTE, ui_handle_detail::FreeItemList>;
// Holds GetDC(nullptr).
using ScreenDc = UniqueResource<HDC, ui_handle_detail::ReleaseScreenDc>;

// BeginPaint .. EndPaint.
class PaintScope {
 public:
  // BeginPaint also marks the window's update region as painted; without it Windows would keep
  // sending WM_PAINT.
  explicit PaintScope(HWND window) : window_(window) { BeginPaint(window_, &paint_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  ~PaintScope() { EndPaint(window_, &paint_); }
  HDC dc() const { return paint_.hdc; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};

}  // namespace qlx::platform

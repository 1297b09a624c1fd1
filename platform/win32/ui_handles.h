#pragma once
// Move-only owners of the user-interface handles: windows, GDI objects, global atoms,
// the screen's device context and shell item lists.
#include <windows.h>
#include <shlobj.h>

#include <utility>

namespace qlx::platform {

// Owner of a resource with a null "none" value; Free releases it.
template <class T, void (*Free)(T)>
class UniqueResource {
 public:
  UniqueResource() = default;
  explicit UniqueResource(T value) : value_(value) {}
  UniqueResource(UniqueResource&& other) noexcept : value_(std::exchange(other.value_, T{})) {}
  UniqueResource& operator=(UniqueResource&& other) noexcept {
    if (this != &other) reset(std::exchange(other.value_, T{}));
    return *this;
  }
  UniqueResource(const UniqueResource&) = delete;
  UniqueResource& operator=(const UniqueResource&) = delete;
  ~UniqueResource() { reset(); }

  T get() const { return value_; }
  explicit operator bool() const { return value_ != T{}; }
  void reset(T value = T{}) {
    if (value_ != T{}) Free(value_);
    value_ = value;
  }

 private:
  T value_{};
};

namespace ui_handle_detail {
inline void DestroyWindowHandle(HWND window) { DestroyWindow(window); }
template <class T>
void DeleteGdiObject(T object) {
  DeleteObject(object);
}
inline void DeleteGlobalAtom(ATOM atom) { GlobalDeleteAtom(atom); }
inline void FreeItemList(PIDLIST_ABSOLUTE list) { CoTaskMemFree(list); }
}  // namespace ui_handle_detail

using WindowHandle = UniqueResource<HWND, ui_handle_detail::DestroyWindowHandle>;
using FontHandle = UniqueResource<HFONT, ui_handle_detail::DeleteGdiObject<HFONT>>;
using BrushHandle = UniqueResource<HBRUSH, ui_handle_detail::DeleteGdiObject<HBRUSH>>;
using BitmapHandle = UniqueResource<HBITMAP, ui_handle_detail::DeleteGdiObject<HBITMAP>>;
using GlobalAtom = UniqueResource<ATOM, ui_handle_detail::DeleteGlobalAtom>;
using ItemList = UniqueResource<PIDLIST_ABSOLUTE, ui_handle_detail::FreeItemList>;

// The screen's device context, released on destruction.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  ~ScreenDc() {
    if (dc_) ReleaseDC(nullptr, dc_);
  }
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// BeginPaint .. EndPaint.
class PaintScope {
 public:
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

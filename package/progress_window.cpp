#include "package/progress_window.h"

#include <commctrl.h>

#include "package/library_search.h"

namespace qlx::package {

namespace {

constexpr DWORD kQuietMilliseconds = 500;
constexpr wchar_t kClassName[] = L"QlxPackageProgress";

int Scaled(int pixels) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return MulDiv(pixels, dpi, 96);
}

// The common controls are not imported: the loader would start them, and the theme
// library they load, from the program's folder before the library search is
// restricted. Loaded by name afterwards, the manifest still binds version 6.
void RegisterProgressClass() {
  static const HMODULE library = LoadLibraryW(L"comctl32.dll");
  const auto initialize = EntryPoint<decltype(&::InitCommonControlsEx)>(library, "InitCommonControlsEx");
  const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS};
  if (initialize) initialize(&controls);
}

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

ProgressWindow::~ProgressWindow() {
  if (window_) DestroyWindow(window_);
}

void ProgressWindow::Create() {
  RegisterProgressClass();
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32514));  // IDC_APPSTARTING
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  const int width = Scaled(380), height = Scaled(130), margin = Scaled(16);
  window_ = CreateWindowExW(0, kClassName, L"正在准备安装", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                            (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
                            width, height, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (!window_) return;
  RECT client;
  GetClientRect(window_, &client);
  const int inner = client.right - 2 * margin;
  HWND text = CreateWindowExW(0, L"STATIC", L"正在解压安装文件，请稍候……", WS_CHILD | WS_VISIBLE, margin, margin,
                              inner, Scaled(20), window_, nullptr, windowClass.hInstance, nullptr);
  SendMessageW(text, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  bar_ = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, margin, margin + Scaled(32), inner,
                         Scaled(20), window_, nullptr, windowClass.hInstance, nullptr);
  SendMessageW(bar_, PBM_SETRANGE32, 0, 100);
}

void ProgressWindow::Show(uint64_t done, uint64_t total) {
  if (!allowed_) return;
  if (!window_ && GetTickCount() - start_ < kQuietMilliseconds) return;
  if (!window_) Create();
  const int percent = total == 0 ? 100 : int(done * 100 / total);
  if (percent != shown_ && bar_) SendMessageW(bar_, PBM_SETPOS, WPARAM(percent), 0);
  shown_ = percent;
  PumpMessages();
}

}  // namespace qlx::package

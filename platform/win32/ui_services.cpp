// The user-interface services of ui.h on Windows.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include "platform/ui.h"
#include "platform/ui_native.h"
#include "platform/win32/com_apartment.h"
#include "platform/win32/ui_handles.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {
namespace {

UINT IconFlag(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return MB_ICONINFORMATION;
    case MessageIcon::Question: return MB_ICONQUESTION;
    case MessageIcon::Warning: return MB_ICONWARNING;
    case MessageIcon::Error: return MB_ICONERROR;
    default: return 0;
  }
}

UINT ButtonsFlag(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel: return MB_OKCANCEL;
    case MessageButtons::YesNo: return MB_YESNO;
    case MessageButtons::YesNoCancel: return MB_YESNOCANCEL;
    default: return MB_OK;
  }
}

MessageAnswer AnswerOf(int result) {
  switch (result) {
    case IDYES: return MessageAnswer::Yes;
    case IDNO: return MessageAnswer::No;
    case IDCANCEL: return MessageAnswer::Cancel;
    default: return MessageAnswer::Ok;
  }
}

void DispatchOne(MSG& message) {
  HWND active = GetActiveWindow();
  if (active && IsDialogMessageW(active, &message)) return;  // Tab between controls
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

MessageAnswer ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon,
                             MessageButtons buttons) {
  // Owned by the active page, so it stays above a topmost page; with no page active it
  // must still come to the top by itself.
  HWND owner = GetActiveWindow();
  UINT flags = IconFlag(icon) | ButtonsFlag(buttons) | MB_SETFOREGROUND;
  if (!owner) flags |= MB_TASKMODAL | MB_TOPMOST;
  return AnswerOf(MessageBoxW(owner, ToWide(text).c_str(), ToWide(title).c_str(), flags));
}

int16_t AsyncKeyState(int virtual_key) { return static_cast<int16_t>(GetAsyncKeyState(virtual_key)); }

void OpenWebAddress(const std::string& address) {
  ShellExecuteW(nullptr, L"open", ToWide(address).c_str(), L"", L"", SW_SHOWNORMAL);
}

std::optional<std::string> BrowseForFolder(const std::string& title) {
  ComApartment apartment;
  const std::wstring wide_title = ToWide(title);
  BROWSEINFOW browse{};
  browse.lpszTitle = wide_title.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS;
  ItemList chosen(SHBrowseForFolderW(&browse));
  if (!chosen) return std::nullopt;
  wchar_t path[MAX_PATH] = {};
  if (!SHGetPathFromIDListW(chosen.get(), path)) return std::nullopt;
  return FromWide(path, wcslen(path));
}

void EndProgram(int exitCode) { ExitProcess(static_cast<UINT>(exitCode)); }

void ProcessPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));  // leave it for the message loop
      return;
    }
    DispatchOne(message);
  }
}

void RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchOne(message);
}

// A system-aware program's DPI is fixed for the life of its process, so the screen is
// asked once rather than through a device context for every control made.
int ScreenDpi() {
  static const int dpi = [] {
    ScreenDc screen(GetDC(nullptr));
    return screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 96;
  }();
  return dpi;
}

namespace native {

bool ProgramHasEnded() { return false; }

}  // namespace native
}  // namespace qlx::platform

/*
 * Drives another program's windows in two ways. Key chords, typing and Tab go through SendInput
 * into the system input stream, so they reach whatever holds the focus, and a window has to be in
 * front first. Button clicks, text replacement, closing and message box answers go as messages to
 * a given handle and need no focus. Posted messages return before the target has acted, so a true
 * result there does not mean the effect is visible yet.
 */
#include "driver_input.h"

#include "driver_windows.h"

namespace qlx::uidriver {
namespace {

constexpr DWORD kFocusSettleMs = 300;

INPUT KeyEvent(WORD key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  return input;
}

// Zero stands for an unknown word and makes PressMessageBoxButton return false without posting.
int AnswerId(const std::wstring& answer) {
  if (answer == L"yes") return IDYES;
  if (answer == L"no") return IDNO;
  if (answer == L"ok") return IDOK;
  if (answer == L"cancel") return IDCANCEL;
  return 0;
}

}  // namespace

bool BringToFront(HWND window) {
  if (GetForegroundWindow() == window) return true;
  SetForegroundWindow(window);
  for (int attempt = 0; attempt < 50 && GetForegroundWindow() != window; ++attempt) Sleep(10);
  // Under Wine the switch also moves the X input focus, and the key state X reports
  // with it arrives a little later and would clear keys pressed before it: let it pass.
  Sleep(kFocusSettleMs);
  return GetForegroundWindow() == window;
}

// Shift goes down first and comes up last, so the letter is shifted for the whole hold.
void HoldShiftChord(wchar_t letter, DWORD hold_ms) {
  const auto key = static_cast<WORD>(towupper(letter));
  INPUT press[] = {KeyEvent(VK_SHIFT, true), KeyEvent(key, true)};
  SendInput(2, press, sizeof(INPUT));
  Sleep(hold_ms);
  INPUT release[] = {KeyEvent(key, false), KeyEvent(VK_SHIFT, false)};
  SendInput(2, release, sizeof(INPUT));
}

namespace {

INPUT MouseEvent(DWORD flags, POINT at) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute mouse input spans 0 to 65535 across the primary screen: at 1920 pixels wide, x 1919
  // gives 65535.
  input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
  return input;
}

void PressKey(WORD key) {
  INPUT keys[] = {KeyEvent(key, true), KeyEvent(key, false)};
  SendInput(2, keys, sizeof(INPUT));
  Sleep(20);
}

}  // namespace

// The click in the centre gives the control the focus; the keys name no window themselves.
void TypeKeys(HWND control, const std::wstring& text, DWORD hold_ms) {
  RECT client{};
  GetClientRect(control, &client);
  POINT centre{client.right / 2, client.bottom / 2};
  ClientToScreen(control, &centre);
  INPUT click[] = {MouseEvent(MOUSEEVENTF_MOVE, centre), MouseEvent(MOUSEEVENTF_LEFTDOWN, centre),
                   MouseEvent(MOUSEEVENTF_LEFTUP, centre)};
  SendInput(3, click, sizeof(INPUT));
  Sleep(kFocusSettleMs);
  for (wchar_t c : text) {
    if (iswupper(c)) {
      HoldShiftChord(c, hold_ms);
      Sleep(100);  // let go long enough for a poll to see the chord released
    } else {
      // The low byte is the virtual key; the high byte, the shift state, is dropped.
      PressKey(static_cast<WORD>(VkKeyScanW(c) & 0xFF));
    }
  }
}

void PressTab() { PressKey(VK_TAB); }

void PostClick(HWND control) {
  if (ClassOf(control) == L"Button") {
    PostMessageW(control, BM_CLICK, 0, 0);
    return;
  }
  RECT client{};
  GetClientRect(control, &client);
  const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  PostMessageW(control, WM_LBUTTONUP, 0, centre);
}

// True means the window answered within five seconds, whatever it answered.
bool ReplaceText(HWND control, const std::wstring& text) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL, 5000,
                             &result) != 0;
}

void RequestClose(HWND window) {
  PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  PostMessageW(window, WM_CLOSE, 0, 0);
}

bool PressMessageBoxButton(HWND box, const std::wstring& answer) {
  const int id = AnswerId(answer);
  HWND button = id ? GetDlgItem(box, id) : nullptr;
  if (!button) return false;
  // Mimics the button's own notification to its parent, so the box need not be in front.
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  return true;
}

}  // namespace qlx::uidriver

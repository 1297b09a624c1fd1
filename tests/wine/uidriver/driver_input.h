#pragma once
// What the driver does to the programs' windows: chords, clicks, typing, closing and
// answering message boxes, all without waiting on the target's handlers.
#include <windows.h>

#include <string>

namespace qlx::uidriver {

// Brings the window to the foreground; true when it got there.
bool BringToFront(HWND window);
// Holds Shift and the letter for hold_ms through SendInput, so a poll of the key state
// sees them.
void HoldShiftChord(wchar_t letter, DWORD hold_ms);
// A real left click at the control's centre (the keyboard focus goes there), then each
// character as real key presses, a capital letter with Shift held for hold_ms so that a
// poll of the key state sees the chord.
void TypeKeys(HWND control, const std::wstring& text, DWORD hold_ms);
// One press of the Tab key in the foreground window.
void PressTab();
// Buttons get BM_CLICK; other controls a left button press and release at their centre.
void PostClick(HWND control);
// WM_SETTEXT, the way the edit control's own typing would change it.
bool ReplaceText(HWND control, const std::wstring& text);
// The close box's command, then WM_CLOSE.
void RequestClose(HWND window);
// answer: yes, no, ok or cancel; false when the box has no such button.
bool PressMessageBoxButton(HWND box, const std::wstring& answer);

}  // namespace qlx::uidriver

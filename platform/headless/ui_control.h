#pragma once
// The headless user interface, for host tests: every Window that exists can be found,
// a simulated user clicks, types, ticks and holds keys, time advances by hand, and the
// services answer from scripts and record what the pages asked of them.
//
// The user actions and AdvanceTime run like events from the window system: if the
// pages end the program on the way, the action returns and ProgramEnded() is true;
// from then on no further action or tick does anything until ResetUi().
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace qlx::platform::headless {

// A fresh environment: no keys down, time 0, empty scripts and records, DPI 96, the
// program running. Windows that still exist stay registered.
void ResetUi();

// ---- windows
const std::vector<Window*>& Windows();
Window* FindWindowNamed(const std::string& name);
Window* FindWindowTitled(const std::string& title);
// The last window shown is the foreground window until a test says otherwise;
// null stands for another program's window.
Window* ForegroundWindow();
void SetForegroundWindow(Window* window);

// ---- the simulated user; each returns whether the control took the action
bool UserClick(Control& control);
bool UserClick(Window& window, const std::string& control_name);
bool UserType(TextBox& box, const std::string& text);
bool UserTick(CheckList& list, int index, bool ticked);
// Moves the keyboard focus to a control, as Tab or a click would. Clicking, typing and
// ticking move it there too.
bool UserFocus(Control& control);
// Runs page code the way the program's entry point would (a page's load, say),
// stopping where it ends the program.
void RunAsEvent(const std::function<void()>& action);

// ---- keyboard
void SetKeyState(int virtual_key, int16_t state);
// Shift and the letter held down together (0x8000 each); ReleaseKeys() lets go.
void HoldShiftChord(char letter);
void ReleaseKeys();

// ---- time: every running timer ticks at each multiple of its interval since it started
void AdvanceTime(int milliseconds);
int64_t Now();

// ---- message boxes
struct ShownMessageBox {
  std::string text;
  std::string title;
  MessageIcon icon;
  MessageButtons buttons;
  MessageAnswer answer;
};
// Answers are used in order; with none left a box is answered with its first button.
void QueueMessageBoxAnswer(MessageAnswer answer);
const std::vector<ShownMessageBox>& MessageBoxes();

// ---- shell services
const std::vector<std::string>& OpenedWebAddresses();
// Choices are used in order; with none left the browser is cancelled.
void QueueFolderChoice(std::optional<std::string> folder);
const std::vector<std::string>& FolderBrowserTitles();

// ---- program
bool ProgramEnded();
// The code the program ended with (0 while it has not ended).
int ProgramExitCode();
int PendingMessageRuns();
void SetScreenDpi(int dpi);

}  // namespace qlx::platform::headless

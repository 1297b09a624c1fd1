#pragma once
// For a program that must never show a window: Windows' own error dialogs (a drive
// without its disk, a crash report) are turned off for the process, so a failure ends
// it quietly instead of waiting for a click nobody gives.
namespace qlx::platform {

void SuppressErrorDialogs();

}  // namespace qlx::platform

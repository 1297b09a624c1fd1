#pragma once
// The places of this machine that no removal may reach, in the form the removal guard
// reads (engine/removal_guard.h).
#include <string>
#include <vector>

namespace qlx::engine {

// Windows, System32, SysWOW64 and Sysnative; both Program Files and both Common Files
// folders, the native ones too when a 32-bit program runs on 64-bit Windows;
// ProgramData; the shared Start menu, its Programs and Startup; every known folder of
// the shell (Fonts, Resources, the desktops, documents, downloads, AppData, the Start
// menus, ...); the folder of the user profiles and every folder directly in it; every
// profile Windows lists, wherever it lies, and in each the known folders the running
// user has inside their own profile and those the user's loaded hive names. A folder
// inside one of them that is no known folder itself may go (a product in C:\Windows\QLX).
std::vector<std::string> ProtectedPlaces();

}  // namespace qlx::engine

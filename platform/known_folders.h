#pragma once
// The shell's known folders: the machine's (Windows, Fonts, Resources, the shared
// desktop, documents and Start menu, ProgramData, ...) and those of the user running
// this program (profile, desktop, documents, downloads, music, pictures, videos,
// templates, the Start menu and Startup, AppData, ...).
#include <string>
#include <vector>

namespace qlx::platform {

// Every known folder that has a place in the file system, as the shell names it now,
// whether it exists or not; virtual folders (Control Panel, Network) are left out.
std::vector<std::string> KnownFolderPaths();

}  // namespace qlx::platform

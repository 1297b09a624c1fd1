#pragma once
// What the programs change on the machine before the user chooses anything, and the
// install folder the folder page makes: small plans the runner acts on like the
// installation's, so the log and the dry run show them too.
#include <functional>
#include <string>

#include "config/macros.h"
#include "engine/plan.h"
#include "foundation/ini_file.h"
#include "foundation/process_control.h"

namespace qlx {

inline constexpr const char* kButtonControlFile = "xpbutton.ocx";

// Whether a process of this image name runs; read once at start-up.
using IsRunning = std::function<bool(const std::string& imageName)>;
// The test against the process list as read.
IsRunning RunningIn(const RunningProcesses& running);

// Every process of the list "结束进程" that runs is stopped, not waited for: a taskkill
// costs a process start, so none for what does not run.
engine::Plan PlanProcessStops(const IniFile& ini, const MacroValues& macros, const IsRunning& running);

// The button control file is copied from the program's folder into the system folder
// unless it is there, then registered there, at every start of the installer.
engine::Plan PlanButtonControl(const std::string& programFolder, const std::string& systemFolder);

// How the user chose to deal with an older release's uninstaller.
enum class OlderRelease { RunItsUninstaller, DeleteItsUninstaller, Leave };
engine::Plan PlanOlderRelease(const std::string& uninstaller, OlderRelease choice);

// The install folder with every missing level; nothing for an empty text.
engine::Plan PlanInstallFolder(const std::string& folder);

}  // namespace qlx

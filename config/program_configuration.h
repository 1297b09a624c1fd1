#pragma once
// Where each program finds its configuration: the file beside the program, named after
// it, and the configured processes both programs end before they work.
#include <string>

#include "config/macros.h"
#include "foundation/ini_file.h"
#include "foundation/process_control.h"

namespace qlx {

// The folder part of a path, without the trailing "\" ("C:" for "C:\x.exe").
std::string FolderOf(const std::string& path);

// Program folder + "\" + program file name without extension + ".ini".
std::string ConfigurationPathFor(const std::string& programFilePath);

// Starts the ending of every process of the list "结束进程" that is running, not
// waiting for any: a taskkill costs a process start, so none for what does not run.
void StopConfiguredProcesses(const IniFile& ini, const MacroValues& macros, const RunningProcesses& running);

}  // namespace qlx

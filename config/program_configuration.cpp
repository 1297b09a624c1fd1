#include "config/program_configuration.h"

#include "config/config_lists.h"
#include "foundation/process_control.h"
#include "foundation/system_facts.h"

namespace qlx {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string ConfigurationPathFor(const std::string& programFilePath) {
  const std::string fileName = FileNameOf(programFilePath);
  const size_t dot = fileName.rfind('.');
  const std::string stem = dot == std::string::npos ? fileName : fileName.substr(0, dot);
  return FolderOf(programFilePath) + "\\" + stem + ".ini";
}

void StopConfiguredProcesses(const IniFile& ini, const MacroValues& macros, const RunningProcesses& running) {
  for (const ListEntry& entry : ReadNumberedList(ini, lists::KillProcesses(), macros)) {
    if (running.Include(entry[0])) StopProcess(entry[0]);
  }
}

}  // namespace qlx

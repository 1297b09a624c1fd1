#include "foundation/process_control.h"

#include "foundation/system_facts.h"
#include "platform/process.h"
#include "platform/text.h"

namespace qlx {

RunningProcesses::RunningProcesses() : names_(platform::RunningProcessDescriptions()) {}

bool RunningProcesses::Include(const std::string& imageName) const {
  if (imageName.empty()) return false;
  for (const std::string& name : names_) {
    if (platform::EqualsIgnoreCase(name, imageName)) return true;
  }
  return false;
}

bool IsProcessRunning(const std::string& imageName) { return RunningProcesses().Include(imageName); }

bool StopProcess(const std::string& imageName) {
  if (imageName.empty()) return false;
  // The full path, so no taskkill.exe beside the program or in the current folder
  // is run in its place.
  const std::string taskkill = SystemFolder() + "\\taskkill.exe";
  return platform::StartProgramHidden(taskkill, {"/f", "/im", imageName});
}

}  // namespace qlx

#include "foundation/process_control.h"

#include "foundation/system_facts.h"
#include "platform/process.h"
#include "platform/text.h"

namespace qlx {

bool IsProcessRunning(const std::string& imageName) {
  if (imageName.empty()) return false;
  for (const std::string& description : platform::RunningProcessDescriptions()) {
    if (platform::EqualsIgnoreCase(description, imageName)) return true;
  }
  return false;
}

bool StopProcess(const std::string& imageName) {
  if (imageName.empty()) return false;
  // The full path, so no taskkill.exe beside the program or in the current folder
  // is run in its place.
  const std::string taskkill = SystemFolder() + "\\taskkill.exe";
  return platform::StartProgramHidden(taskkill, {"/f", "/im", imageName});
}

}  // namespace qlx

#include "plans/startup_plan.h"

#include "config/config_lists.h"

namespace qlx {

IsRunning RunningIn(const RunningProcesses& running) {
  // The list is captured by reference, so it must outlive the returned function.
  return [&running](const std::string& imageName) { return running.Include(imageName); };
}

engine::Plan PlanProcessStops(const IniFile& ini, const MacroValues& macros, const IsRunning& running) {
  engine::Plan plan;
  for (const std::string& imageName : lists::ReadKillProcesses(ini, macros)) {
    if (running(imageName)) plan.push_back(engine::ActionStep(engine::StopProcess{imageName}));
  }
  return plan;
}

engine::Plan PlanButtonControl(const std::string& programFolder, const std::string& systemFolder) {
  const std::string installed = systemFolder + "\\" + kButtonControlFile;
  // Registration is planned even when the file is already there, and it follows the copy because
  // it works on the installed file.
  return {engine::ActionStep(engine::CopyFileIfMissing{programFolder + "\\" + kButtonControlFile, installed}),
          engine::ActionStep(engine::RegisterControl{installed})};
}

engine::Plan PlanOlderRelease(const std::string& uninstaller, OlderRelease choice) {
  switch (choice) {
    case OlderRelease::RunItsUninstaller: return {engine::ActionStep(engine::StartProgram{uninstaller})};
    case OlderRelease::DeleteItsUninstaller: return {engine::ActionStep(engine::RemoveFile{uninstaller})};
    // Leave ends in the empty plan below. Having no default label lets compilers warn when a new
    // choice is not handled.
    case OlderRelease::Leave: break;
  }
  return {};
}

engine::Plan PlanInstallFolder(const std::string& folder) {
  if (folder.empty()) return {};
  return {engine::ActionStep(engine::CreateFolder{folder})};
}

}  // namespace qlx

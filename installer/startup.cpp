#include "installer/startup.h"

#include "config/product_info.h"
#include "config/product_key.h"
#include "config/program_configuration.h"
#include "foundation/register_server.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "platform/file_system.h"
#include "platform/ui.h"

namespace qlx::installer {

bool LoadInstallConfiguration(InstallerState& state, IniFile& ini) {
  SetWindows64Flag(Is64BitWindows());
  const std::string programFile = platform::ProgramFilePath();
  state.programFolder = FolderOf(programFile);
  const std::string configuration = ConfigurationPathFor(programFile);
  if (!platform::PathExists(configuration) || platform::IsDirectory(configuration)) return false;
  ini.SetPath(configuration);
  state.product = ReadProductInfo(ini);
  state.alreadyInstalled = false;
  state.anySelected = false;
  return true;
}

void ReadMachineFacts(InstallerState& state) {
  SetWindows64Flag(Is64BitWindows());
  state.systemFolder = Wow64SystemFolder(SystemFolder(), Windows64Flag());
  state.programFolder = FolderOf(platform::ProgramFilePath());
}

DetectionResult DetectInstallPlatforms(InstallerState& state, const IniFile& ini) {
  DetectionInputs inputs;
  inputs.programValues = state.Macros();
  inputs.productKeyPath = ProductKeyPath(state.product);
  inputs.variant = kInstallerDetection;
  const DetectionResult detected = DetectPlatforms(ini, inputs, state.current);
  state.alreadyInstalled = detected.alreadyInstalled;
  return detected;
}

bool PutButtonControlInPlace(const InstallerState& state) {
  const std::string installed = state.systemFolder + "\\" + kButtonControlFile;
  if (!platform::PathExists(installed)) {
    platform::CopyFileOver(state.programFolder + "\\" + kButtonControlFile, installed);
  }
  CRegisterServer server;
  server.SetFileName(installed);
  return server.Register() == kRegistered;
}

std::string ControlNotRegisteredText(const std::string& fileName) {
  return "控件：" + fileName + "注册失败，可能影响程序运行，请手动注册！";
}

void ReportControlNotRegistered(const std::string& fileName) {
  platform::ShowMessageBox(ControlNotRegisteredText(fileName), "提示", platform::MessageIcon::None,
                           platform::MessageButtons::Ok);
}

}  // namespace qlx::installer

#include "installer/startup.h"

#include "foundation/register_server.h"
#include "installer/pre_install_checks.h"
#include "platform/exit_code.h"
#include "platform/file_system.h"

namespace qlx::installer {

wizard::Ending RunStartup(InstallSession& session, wizard::Asker& asker) {
  if (const wizard::Ending end = ReadConfigurationAndMachine(session, asker)) return end;
  PutButtonControlInPlace(session.State(), asker);
  return RunPreInstallChecks(session, asker);
}

wizard::Ending ReadConfigurationAndMachine(InstallSession& session, wizard::Asker& asker) {
  if (!session.LoadConfiguration()) {
    asker.Tell("错误", "安装配置文件不存在，安装中止！", platform::MessageIcon::Error);
    return platform::kExitRefused;
  }
  session.Detect();
  session.ReadMachineFacts();
  return std::nullopt;
}

void PutButtonControlInPlace(const InstallerState& state, wizard::Asker& asker) {
  const std::string installed = state.systemFolder + "\\" + kButtonControlFile;
  if (!platform::PathExists(installed)) {
    platform::CopyFileOver(state.programFolder + "\\" + kButtonControlFile, installed);
  }
  CRegisterServer server;
  server.SetFileName(installed);
  if (server.Register() != kRegistered) {
    asker.Tell("提示", "控件：" + std::string(kButtonControlFile) + "注册失败，可能影响程序运行，请手动注册！",
               platform::MessageIcon::None);
  }
}

}  // namespace qlx::installer

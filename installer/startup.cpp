#include "installer/startup.h"

#include "foundation/register_server.h"
#include "installer/pre_install_checks.h"
#include "platform/file_system.h"
#include "platform/ui.h"

namespace qlx::installer {

void RunStartup(InstallSession& session) {
  if (!session.LoadConfiguration()) {
    platform::ShowMessageBox("安装配置文件不存在，安装中止！", "错误", platform::MessageIcon::Error,
                             platform::MessageButtons::Ok);
    platform::EndProgram();
  }
  session.Detect();
  session.ReadMachineFacts();
  PutButtonControlInPlace(session.State());
  RunPreInstallChecks(session);
}

void PutButtonControlInPlace(const InstallerState& state) {
  const std::string installed = state.systemFolder + "\\" + kButtonControlFile;
  if (!platform::PathExists(installed)) {
    platform::CopyFileOver(state.programFolder + "\\" + kButtonControlFile, installed);
  }
  CRegisterServer server;
  server.SetFileName(installed);
  if (server.Register() != kRegistered) {
    platform::ShowMessageBox("控件：" + std::string(kButtonControlFile) + "注册失败，可能影响程序运行，请手动注册！",
                             "提示", platform::MessageIcon::None, platform::MessageButtons::Ok);
  }
}

}  // namespace qlx::installer

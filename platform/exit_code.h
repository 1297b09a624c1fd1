#pragma once
// The exit codes both programs end with, wizard or unattended. Deployment tools (Group
// Policy scripts, Configuration Manager, Intune, Ansible) read Windows Installer's codes
// without a mapping, so each outcome takes the Windows Installer value that means it.
namespace qlx::platform {

enum ExitCode : int {
  kExitSuccess = 0,
  // ERROR_INSTALL_USEREXIT: the wizard's user cancelled or declined to go on.
  kExitUserCancelled = 1602,
  // ERROR_INSTALL_FAILURE: the engine failed while it ran; the machine may be half done.
  kExitFatalError = 1603,
  // ERROR_INSTALL_SUSPENDED ("installation suspended, incomplete"): the run went to its
  // end but some places were not copied or removed; the log names them. Not 3010: a
  // restart would not finish the work, and deployment tools would count it a success.
  kExitUnfinished = 1604,
  // ERROR_INSTALL_ALREADY_RUNNING: another copy of the program runs; tools retry later.
  kExitAnotherCopyRunning = 1618,
  // ERROR_INSTALL_PACKAGE_REJECTED: a start-up check refused the run (no configuration,
  // not administrator, AutoCAD running, an older release present, source files missing,
  // no version to install, not enough space) and nothing on the machine was changed.
  kExitRefused = 1625,
  // ERROR_INVALID_COMMAND_LINE: unknown, repeated or malformed switches, or versions
  // that cannot be chosen on this machine; nothing was done.
  kExitBadCommandLine = 1639,
};

}  // namespace qlx::platform

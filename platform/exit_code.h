#pragma once
// The exit codes both programs end with, wizard or unattended. Deployment tools (Group
// Policy scripts, Configuration Manager, Intune, Ansible) read Windows' and Windows
// Installer's codes without a mapping, so each outcome takes the value that means it:
// Configuration Manager and Intune retry 1618 by themselves and count every code but 0,
// 1707, 3010 and 1641 a failure, so a cause that goes away by itself is 1618 and each
// permanent refusal has a code of its own that names it in the tool's report.
namespace qlx::platform {

enum ExitCode : int {
  kExitSuccess = 0,
  // ERROR_DISK_FULL: not enough space on the install folder's drive; nothing changed.
  kExitNotEnoughSpace = 112,
  // ERROR_ELEVATION_REQUIRED: the process does not hold administrator rights.
  kExitNotAdministrator = 740,
  // ERROR_INSTALL_USEREXIT: the wizard's user cancelled or declined to go on.
  kExitUserCancelled = 1602,
  // ERROR_INSTALL_FAILURE: the engine failed while it ran; the machine may be half done.
  kExitFatalError = 1603,
  // ERROR_INSTALL_SUSPEND ("installation suspended, incomplete"): the run went to its
  // end but some places were not copied or removed; the log names them, and the versions
  // they belong to stay unmarked, so the next run completes them. Not 3010: a restart
  // would not finish the work, and deployment tools would count it a success.
  kExitUnfinished = 1604,
  // ERROR_UNKNOWN_PRODUCT: a repair was asked for where no version is installed.
  kExitNotInstalled = 1605,
  // ERROR_INSTALL_SOURCE_ABSENT: a file the configuration lists beside the installer is
  // missing; nothing changed.
  kExitSourceMissing = 1612,
  // ERROR_INSTALL_ALREADY_RUNNING: a cause that goes away by itself (another copy of the
  // program runs, AutoCAD runs); nothing changed, and the tools try again later.
  kExitRetryLater = 1618,
  // ERROR_INSTALL_PACKAGE_OPEN_FAILED: the configuration file beside the program is
  // missing; nothing changed.
  kExitNoConfiguration = 1619,
  // ERROR_INSTALL_PLATFORM_UNSUPPORTED: none of the configured AutoCAD versions is on
  // this machine, so there is nothing to install into; nothing changed.
  kExitNoAutoCad = 1633,
  // ERROR_PRODUCT_VERSION: an older release of the product is installed and must be
  // removed first (a deployment of its own); nothing changed.
  kExitOlderRelease = 1638,
  // ERROR_INVALID_COMMAND_LINE: unknown or malformed switches, or versions that cannot
  // be chosen on this machine; nothing was done.
  kExitBadCommandLine = 1639,
};

}  // namespace qlx::platform

#pragma once
// Why the package stopped, told to the user (never in a silent run), and the exit code
// it ends with: Windows Installer's values, apart from the installer's own codes.
#include <windows.h>

namespace qlx::package {

// ERROR_INSTALL_PACKAGE_INVALID: the file is damaged or cut short; nothing was written.
inline constexpr int kExitDamaged = 1620;
// ERROR_INSTALL_TEMP_UNWRITABLE: the setup could not be extracted or started.
inline constexpr int kExitCannotExtract = 1632;

enum class Failure { Damaged, CannotExtract, CannotStart };

// The failure's exit code, after its message box unless silent.
int Fail(Failure failure, DWORD error, bool silent);

}  // namespace qlx::package

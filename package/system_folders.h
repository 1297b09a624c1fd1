#pragma once
// The two folders of Windows the package works from, without a trailing backslash.
#include <string>

namespace qlx::package {

std::wstring SystemFolder();   // System32 (SysWOW64's own name for a 32-bit program)
std::wstring WindowsFolder();

}  // namespace qlx::package

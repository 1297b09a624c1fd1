#pragma once
// The two folders of Windows the package works from, without a trailing backslash.
#include "package/wide_text.h"

namespace qlx::package {

WideText SystemFolder();   // System32 (SysWOW64's own name for a 32-bit program)
WideText WindowsFolder();

}  // namespace qlx::package

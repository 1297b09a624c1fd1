#include <windows.h>

#include "platform/error_mode.h"

namespace qlx::platform {

void SuppressErrorDialogs() { SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX); }

}  // namespace qlx::platform

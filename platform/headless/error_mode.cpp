// The stand-in shows no dialogs of its own to turn off.
#include "platform/error_mode.h"

namespace qlx::platform {

void SuppressErrorDialogs() {}

}  // namespace qlx::platform

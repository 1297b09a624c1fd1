/*
 * Detects Shift held with another key by a state bit set in both.
 */
#include "platform/ui.h"

namespace qlx::platform {

bool ShiftChordDown(int virtual_key) {
  return (AsyncKeyState(kVirtualKeyShift) & AsyncKeyState(virtual_key)) != 0;
}

}  // namespace qlx::platform

// The system's random source through advapi32 (a KnownDLL on every Windows this runs on,
// unlike bcrypt.dll on Windows 7).
#include <windows.h>
#include <ntsecapi.h>

#include "platform/random.h"

namespace qlx::platform {

uint64_t RandomNumber() {
  uint64_t number = 0;
  // It fails only when the system's source is unusable; a zero then still gives a name
  // the caller's exclusive creation tests.
  RtlGenRandom(&number, sizeof number);
  return number;
}

}  // namespace qlx::platform

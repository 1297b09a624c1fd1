#pragma once
// Numbers nobody else can foretell, from the system's random source: for names of files
// made in folders other users can write to, so that none of them can be made first.
#include <cstdint>

namespace qlx::platform {

uint64_t RandomNumber();

}  // namespace qlx::platform

#pragma once
// Windows' error numbers and the texts a Windows user reads for them. A failed call of
// this layer leaves its number for the calling thread, as GetLastError does.
#include <cstdint>
#include <string>

namespace qlx::platform {

// The number left by the calling thread's last failed call; read it right after the
// failure, before any other platform call.
uint32_t LastErrorCode();

// Windows' own text for an error number or an HRESULT, without its line break.
std::string SystemErrorText(uint32_t code);

}  // namespace qlx::platform

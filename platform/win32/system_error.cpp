/*
 * Fetches the calling thread's last Win32 error and turns error codes, HRESULT values included,
 * into one trimmed message.
 */
#include "platform/system_error.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace qlx::platform {

uint32_t LastErrorCode() { return GetLastError(); }

std::string SystemErrorText(uint32_t code) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                     code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text = length ? FromWide(buffer, length) : "";
  // The system allocated this buffer. On failure it is still null, which LocalFree accepts.
  LocalFree(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  // If Windows has no text for code 99999, the result is "Error 99999".
  if (text.empty()) {
    // Appended rather than concatenated: GCC 12 warns falsely on "literal" + string.
    text = "Error ";
    text += std::to_string(code);
  }
  return text;
}

}  // namespace qlx::platform

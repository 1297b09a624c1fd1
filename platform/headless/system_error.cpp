#include "platform/system_error.h"

#include <map>

#include "platform/headless/last_error.h"

namespace qlx::platform {

namespace {

thread_local uint32_t t_lastError = 0;

}  // namespace

uint32_t LastErrorCode() { return t_lastError; }

// The texts of an English Windows for the numbers the stand-ins leave.
std::string SystemErrorText(uint32_t code) {
  static const std::map<uint32_t, std::string> kTexts = {
      {headless::kErrorFileNotFound, "The system cannot find the file specified."},
      {headless::kErrorPathNotFound, "The system cannot find the path specified."},
      {headless::kErrorAccessDenied, "Access is denied."},
      {headless::kErrorSharingViolation,
       "The process cannot access the file because it is being used by another process."},
      {headless::kErrorDiskFull, "There is not enough space on the disk."},
      {headless::kErrorInvalidName, "The filename, directory name, or volume label syntax is incorrect."},
      {headless::kErrorDirNotEmpty, "The directory is not empty."},
      {headless::kErrorAlreadyExists, "Cannot create a file when that file already exists."},
      {headless::kErrorKeyDeleted, "Illegal operation attempted on a registry key that has been marked for deletion."},
  };
  // An HRESULT made from a Windows error number (0x8007xxxx) has that number's text.
  const uint32_t number = (code & 0xFFFF0000u) == 0x80070000u ? code & 0xFFFFu : code;
  auto found = kTexts.find(number);
  return found != kTexts.end() ? found->second : "Error " + std::to_string(code);
}

namespace headless {

void SetLastErrorCode(uint32_t code) { t_lastError = code; }

}  // namespace headless

}  // namespace qlx::platform

#pragma once
// How the headless stand-ins leave an error number for LastErrorCode.
#include <cstdint>

namespace qlx::platform::headless {

// Windows' numbers for the failures the stand-ins reproduce.
enum ErrorNumber : uint32_t {
  kErrorFileNotFound = 2,
  kErrorPathNotFound = 3,
  kErrorAccessDenied = 5,
  kErrorSharingViolation = 32,
  kErrorFileExists = 80,
  kErrorDiskFull = 112,
  kErrorInvalidName = 123,
  kErrorDirNotEmpty = 145,
  kErrorAlreadyExists = 183,
  kErrorKeyDeleted = 1018,
};

void SetLastErrorCode(uint32_t code);

// Leaves code and gives false, for one-line failure returns.
inline bool Fail(uint32_t code) {
  SetLastErrorCode(code);
  return false;
}

}  // namespace qlx::platform::headless

#pragma once
// Owners of kernel32's handles: kernel objects (token, process, thread, file) and
// FindFirstFile searches.
#include <windows.h>

#include "platform/unique_resource.h"

namespace qlx::platform {

namespace handle_detail {
inline void CloseKernelHandle(HANDLE handle) { CloseHandle(handle); }
inline void CloseFindHandle(HANDLE handle) { FindClose(handle); }

// CreateFile fails with INVALID_HANDLE_VALUE, most other functions with null.
struct NullOrInvalidIsNone {
  static HANDLE Value() { return nullptr; }
  static bool Holds(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
};

struct InvalidIsNone {
  static HANDLE Value() { return INVALID_HANDLE_VALUE; }
  static bool Holds(HANDLE handle) { return handle != INVALID_HANDLE_VALUE; }
};
}  // namespace handle_detail

using UniqueHandle = UniqueResource<HANDLE, handle_detail::CloseKernelHandle, handle_detail::NullOrInvalidIsNone>;
using FindHandle = UniqueResource<HANDLE, handle_detail::CloseFindHandle, handle_detail::InvalidIsNone>;

}  // namespace qlx::platform

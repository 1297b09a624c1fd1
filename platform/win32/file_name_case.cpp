#include "platform/file_name_case.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace qlx::platform {

bool SameFileName(std::string_view a, std::string_view b) {
  const std::wstring wideA = ToWide(std::string(a));
  const std::wstring wideB = ToWide(std::string(b));
  return CompareStringOrdinal(wideA.data(), static_cast<int>(wideA.size()), wideB.data(),
                              static_cast<int>(wideB.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace qlx::platform

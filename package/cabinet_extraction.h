#pragma once
// The payload's cabinet written out below a folder by Windows' own cabinet.dll.
#include <windows.h>

#include "package/own_payload.h"
#include "package/progress_window.h"
#include "package/wide_text.h"

namespace qlx::package {

enum class Extracted { Done, Damaged, WriteFailed };

struct ExtractionResult {
  Extracted outcome = Extracted::Done;
  DWORD error = 0;  // the Windows error of a failed write or a missing cabinet.dll
};

ExtractionResult ExtractPayload(const Payload& payload, const WideText& folder, ProgressWindow& progress);

}  // namespace qlx::package

#pragma once
// The folder the setup is extracted into: new, named at random below Windows' own Temp
// folder, writable only by Administrators and SYSTEM, held open so that it cannot be
// renamed or replaced while the package runs, and removed with all it holds at the end.
#include <windows.h>

#include "package/crypto_provider.h"
#include "package/wide_text.h"
#include "platform/win32/unique_handle.h"

namespace qlx::package {

class ExtractionFolder {
 public:
  // Ready() tells whether it was made; Error() why not.
  explicit ExtractionFolder(const CryptoProvider& crypto);
  ~ExtractionFolder();
  ExtractionFolder(const ExtractionFolder&) = delete;
  ExtractionFolder& operator=(const ExtractionFolder&) = delete;

  bool Ready() const { return bool(handle_); }
  DWORD Error() const { return error_; }
  const WideText& Path() const { return path_; }

 private:
  bool Create(const CryptoProvider& crypto);

  WideText path_;
  platform::UniqueHandle handle_;
  DWORD error_ = 0;
};

// Removes the folder and everything in it, never walking into a link; what is in use
// is removed at the next restart.
void RemoveTree(const WideText& folder);

}  // namespace qlx::package

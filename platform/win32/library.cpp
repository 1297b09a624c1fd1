#include "platform/library.h"

#include <windows.h>

#include "platform/win32/library_search.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

namespace {

using RegistrationEntry = HRESULT(STDAPICALLTYPE*)();

// The entry point takes no argument, so it is called from a routine of the
// thread-start shape rather than started as one itself.
DWORD WINAPI CallEntryPoint(void* address) {
  const auto entry = reinterpret_cast<RegistrationEntry>(address);
  return static_cast<DWORD>(entry());
}

}  // namespace

void UnloadLibrary(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }

LoadedLibrary LoadLibraryFile(const std::string& path) {
  if (path.empty()) return LoadedLibrary();
  return LoadedLibrary(LoadLibraryAtFullPath(ToWide(path)));
}

EntryPoint FindEntryPoint(const LoadedLibrary& library, const std::string& name) {
  if (!library) return EntryPoint{};
  FARPROC address = GetProcAddress(static_cast<HMODULE>(library.get()), name.c_str());
  return EntryPoint{reinterpret_cast<void*>(address)};
}

WorkerOutcome RunOnWorkerThread(EntryPoint entry, std::chrono::milliseconds timeout) {
  UniqueHandle thread(CreateThread(nullptr, 0, CallEntryPoint, entry.address, 0, nullptr));
  if (!thread) return WorkerOutcome::NotStarted;
  const DWORD waited = WaitForSingleObject(thread.get(), static_cast<DWORD>(timeout.count()));
  // Closing the handle of a thread still running does not stop it.
  if (waited != WAIT_OBJECT_0) return WorkerOutcome::TimedOut;
  DWORD status = 0;
  if (!GetExitCodeThread(thread.get(), &status)) return WorkerOutcome::Finished;
  return FAILED(static_cast<HRESULT>(status)) ? WorkerOutcome::Failed : WorkerOutcome::Finished;
}

}  // namespace qlx::platform

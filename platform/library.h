#pragma once
// Loading a library and running one of its exports, without arguments, on a worker
// thread that the caller waits for at most a given time.
#include <chrono>
#include <string>

#include "platform/unique_resource.h"

namespace qlx::platform {

// Each platform's own; never called with null.
void UnloadLibrary(void* module);

// Owner of a loaded library; unloads it on destruction. release() keeps it loaded for
// the rest of the process, for code of it that may still be running on a thread nobody
// waits for any more.
using LoadedLibrary = UniqueResource<void*, UnloadLibrary>;

// The address of an export that takes no arguments and returns a status, with the
// calling convention of DllRegisterServer; empty when the export is missing.
struct EntryPoint {
  void* address = nullptr;
  explicit operator bool() const { return address != nullptr; }
};

// The library at a full path; its own dependencies are looked for only in its folder
// and the system folder, never beside the program. Failure, and a path that is not
// full, give an empty LoadedLibrary.
LoadedLibrary LoadLibraryFile(const std::string& path);

EntryPoint FindEntryPoint(const LoadedLibrary& library, const std::string& name);

enum class WorkerOutcome {
  NotStarted,  // no thread could be started
  Finished,    // the entry point returned a success status within the time
  Failed,      // the entry point returned a failure status (negative) within the time
  TimedOut,    // still running (or the wait failed); the thread is left to run
};

// Runs the entry point on a new thread and waits for it at most `timeout`. On
// TimedOut the thread may still be inside the library: the caller must not unload it.
WorkerOutcome RunOnWorkerThread(EntryPoint entry, std::chrono::milliseconds timeout);

}  // namespace qlx::platform

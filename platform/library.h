#pragma once
// Loading a library and running one of its exports, without arguments, on a worker
// thread that the caller waits for at most a given time.
#include <chrono>
#include <string>

namespace qlx::platform {

// Move-only owner of a loaded library; unloads it on destruction unless abandoned.
class LoadedLibrary {
 public:
  LoadedLibrary() = default;
  explicit LoadedLibrary(void* module) : module_(module) {}
  LoadedLibrary(LoadedLibrary&& other) noexcept : module_(other.module_) { other.module_ = nullptr; }
  LoadedLibrary& operator=(LoadedLibrary&& other) noexcept {
    if (this != &other) {
      Unload(module_);
      module_ = other.module_;
      other.module_ = nullptr;
    }
    return *this;
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;
  ~LoadedLibrary() { Unload(module_); }

  explicit operator bool() const { return module_ != nullptr; }
  void* module() const { return module_; }

  // Keeps the library loaded for the rest of the process, for code of it that may
  // still be running on a thread nobody waits for any more.
  void Abandon() { module_ = nullptr; }

 private:
  static void Unload(void* module);  // each platform's own; ignores null

  void* module_ = nullptr;
};

// The address of an export that takes no arguments and returns a status, with the
// calling convention of DllRegisterServer; empty when the export is missing.
struct EntryPoint {
  void* address = nullptr;
  explicit operator bool() const { return address != nullptr; }
};

// Failure gives an empty LoadedLibrary.
LoadedLibrary LoadLibraryFile(const std::string& path);

EntryPoint FindEntryPoint(const LoadedLibrary& library, const std::string& name);

enum class WorkerOutcome {
  NotStarted,  // no thread could be started
  Finished,    // the entry point returned within the time
  TimedOut,    // still running (or the wait failed); the thread is left to run
};

// Runs the entry point on a new thread and waits for it at most `timeout`. On
// TimedOut the thread may still be inside the library: the caller must not unload it.
WorkerOutcome RunOnWorkerThread(EntryPoint entry, std::chrono::milliseconds timeout);

}  // namespace qlx::platform

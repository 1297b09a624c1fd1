#pragma once
// Test controls of the headless library loader (platform/library.h): fake library
// files with exports that succeed, fail or block. A path with no fake library behind
// it does not load.
#include <chrono>
#include <map>
#include <string>

namespace qlx::platform::headless {

enum class FakeExport {
  Succeeds,  // returns S_OK at once
  Fails,     // returns a failure status at once
  Blocks,    // never returns within the time the caller waits
  Throws,    // the platform layer fails unexpectedly (throws std::runtime_error)
};

// No fake libraries, worker threads start.
void ResetLibraries();

void AddFakeLibrary(const std::string& path, const std::map<std::string, FakeExport>& exports);
void SetWorkerThreadsStart(bool start);

// Loads of the library not yet undone by an unload.
int LoadedCount(const std::string& path);
// How often the export was started on a worker thread.
int RunCount(const std::string& path, const std::string& exportName);
// The time the last worker run was given.
std::chrono::milliseconds LastWorkerTimeout();

}  // namespace qlx::platform::headless

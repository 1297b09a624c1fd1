/*
 * Loads the library at the stored path, finds one of its two registration entry points and runs it
 * on a worker thread under a time limit. Register and Unregister differ only in the Direction they
 * hand to RunEntryPoint, which turns the outcome of each stage into a result code. A file name has
 * to be set first, or both return kRegisterNotStarted.
 */
#include "foundation/register_server.h"

#include <chrono>

#include "foundation/com_error.h"
#include "foundation/system_facts.h"
#include "platform/file_system.h"
#include "platform/library.h"

namespace qlx {

namespace {

constexpr std::chrono::milliseconds kEntryPointTimeLimit{10000};

// The running program's file name without its extension, as error sources name it.
std::string ProgramName() {
  const std::string fileName = FileNameOf(platform::ProgramFilePath());
  // Cuts at the last dot only: "setup.v2.exe" gives "setup.v2".
  const size_t dot = fileName.rfind('.');
  return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

[[noreturn]] void Raise(uint32_t number, const std::string& description) {
  throw ComError(number, description, ProgramName() + ".CRegisterServer");
}

// Any failure escaping `work` other than our own raised errors becomes the
// component failure error.
template <typename Work>
auto Guarded(Work work) -> decltype(work()) {
  try {
    return work();
  } catch (const ComError&) {
    // Rethrown as it is, so that the invalid-name error raised inside SetFileName keeps its own
    // number instead of falling into the catch-all below.
    throw;
  } catch (...) {
    Raise(kComponentFailureError, "CRegisterServer component failure");
  }
}

}  // namespace

std::string CRegisterServer::FileName() const {
  return Guarded([&] { return fileName_; });
}

void CRegisterServer::SetFileName(const std::string& fileName) {
  Guarded([&] {
    if (fileName.empty()) Raise(kInvalidFileNameError, "Invalid file name");
    fileName_ = fileName;
  });
}

int32_t CRegisterServer::Register() {
  // Direction is filled by position, and its three result fields share one type: a swapped pair
  // would still compile and report the wrong outcome.
  return Guarded([&] { return RunEntryPoint({"DllRegisterServer", kRegistered, kRegisterFailed, kRegisterTimedOut}); });
}

int32_t CRegisterServer::Unregister() {
  return Guarded([&] { return RunEntryPoint({"DllUnregisterServer", kUnregistered, kUnregisterFailed, kUnregisterTimedOut}); });
}

int32_t CRegisterServer::RunEntryPoint(const Direction& direction) {
  if (fileName_.empty()) return kRegisterNotStarted;
  platform::LoadedLibrary library = platform::LoadLibraryFile(fileName_);
  if (!library) return kRegisterNotLoaded;
  const platform::EntryPoint entry = platform::FindEntryPoint(library, direction.entryPointName);
  if (!entry) return kRegisterNoEntryPoint;
  switch (platform::RunOnWorkerThread(entry, kEntryPointTimeLimit)) {
    case platform::WorkerOutcome::NotStarted:
      return kRegisterNotStarted;
    case platform::WorkerOutcome::Finished:
      return direction.finished;
    case platform::WorkerOutcome::Failed:
      return direction.failed;
    case platform::WorkerOutcome::TimedOut:
      // The one outcome that leaves the switch without returning, so only a timeout reaches the
      // release below.
      break;
  }
  // The worker may still be running inside the library: it stays loaded.
  library.release();
  return direction.timedOut;
}

}  // namespace qlx

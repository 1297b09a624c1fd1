/*
 * Plays the part of the Windows loader with records in one table. A load finds the record by path
 * and hands out a pointer to it, FindEntryPoint turns an export name into a pointer to that
 * export's record, and RunOnWorkerThread takes the outcome from there without starting a thread.
 * These pointers reach into the table, so a reset must wait until no loaded library is held.
 */
#include <stdexcept>
#include <string>

#include "platform/canonical_path.h"
#include "platform/headless/library_control.h"
#include "platform/library.h"
#include "platform/text.h"

namespace qlx::platform {

namespace {

struct FakeExportRecord {
  headless::FakeExport behaviour;
  int runs = 0;
};

struct FakeLibraryRecord {
  std::map<std::string, FakeExportRecord> exports;
  int loads = 0;
};

struct LibraryTable {
  std::map<std::string, FakeLibraryRecord> libraries;  // by upper-cased path
  bool threadsStart = true;
  std::chrono::milliseconds lastTimeout{0};
};

LibraryTable& TheTable() {
  static LibraryTable table;
  return table;
}

FakeLibraryRecord* FindLibrary(const std::string& path) {
  auto found = TheTable().libraries.find(AsciiUpper(path));
  return found == TheTable().libraries.end() ? nullptr : &found->second;
}

}  // namespace

void UnloadLibrary(void* module) { --static_cast<FakeLibraryRecord*>(module)->loads; }

LoadedLibrary LoadLibraryFile(const std::string& path) {
  // A bare or relative name would be searched for.
  if (FullPathRootLength(path) == 0) return LoadedLibrary();
  FakeLibraryRecord* library = FindLibrary(path);
  if (library == nullptr) return LoadedLibrary();
  ++library->loads;
  return LoadedLibrary(library);
}

EntryPoint FindEntryPoint(const LoadedLibrary& library, const std::string& name) {
  // Gives an empty entry point for an empty library or an unknown export; RunOnWorkerThread would
  // follow its address unchecked. Export names, unlike library paths, must match in letter case.
  if (!library) return EntryPoint{};
  auto& exports = static_cast<FakeLibraryRecord*>(library.get())->exports;
  auto found = exports.find(name);
  return found == exports.end() ? EntryPoint{} : EntryPoint{&found->second};
}

WorkerOutcome RunOnWorkerThread(EntryPoint entry, std::chrono::milliseconds timeout) {
  // Noted before the check below, so a run refused with NotStarted still changes LastWorkerTimeout
  // but not the export's run count.
  TheTable().lastTimeout = timeout;
  if (!TheTable().threadsStart) return WorkerOutcome::NotStarted;
  auto* exported = static_cast<FakeExportRecord*>(entry.address);
  ++exported->runs;
  if (exported->behaviour == headless::FakeExport::Throws) throw std::runtime_error("worker thread failure");
  switch (exported->behaviour) {
    // The time-out is reported at once, without waiting for it to pass.
    case headless::FakeExport::Blocks:
      return WorkerOutcome::TimedOut;
    case headless::FakeExport::Fails:
      return WorkerOutcome::Failed;
    case headless::FakeExport::Succeeds:
    case headless::FakeExport::Throws:
      break;
  }
  return WorkerOutcome::Finished;
}

namespace headless {

void ResetLibraries() { TheTable() = LibraryTable{}; }

void AddFakeLibrary(const std::string& path, const std::map<std::string, FakeExport>& exports) {
  // Adding a path again keeps its record and load count, so libraries already loaded stay valid.
  // Its exports are replaced: run counts start at 0 again and entry points found earlier must not
  // be used.
  FakeLibraryRecord& library = TheTable().libraries[AsciiUpper(path)];
  library.exports.clear();
  for (const auto& [name, behaviour] : exports) library.exports[name] = FakeExportRecord{behaviour};
}

void SetWorkerThreadsStart(bool start) { TheTable().threadsStart = start; }

int LoadedCount(const std::string& path) {
  const FakeLibraryRecord* library = FindLibrary(path);
  return library == nullptr ? 0 : library->loads;
}

int RunCount(const std::string& path, const std::string& exportName) {
  FakeLibraryRecord* library = FindLibrary(path);
  if (library == nullptr) return 0;
  auto found = library->exports.find(exportName);
  return found == library->exports.end() ? 0 : found->second.runs;
}

std::chrono::milliseconds LastWorkerTimeout() { return TheTable().lastTimeout; }

}  // namespace headless

}  // namespace qlx::platform

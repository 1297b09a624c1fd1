#include "foundation/process_control.h"

#include <memory>

#include "foundation/system_facts.h"
#include "platform/background_work.h"
#include "platform/process.h"
#include "platform/text.h"

namespace qlx {

namespace {

// "Not running" for a list nobody could read would let the work go on beneath a
// running AutoCAD, which holds its files open and writes its profile back on exit.
std::vector<std::string> ReadProcessNames() {
  if (auto described = platform::ManagedProcessDescriptions()) return std::move(*described);
  return platform::SnapshotProcessNames();
}

struct PendingRead {
  std::vector<std::string> names;
  platform::BackgroundWork work{[this] { names = ReadProcessNames(); }};
};

std::unique_ptr<PendingRead>& ThePendingRead() {
  static std::unique_ptr<PendingRead> pending;
  return pending;
}

std::vector<std::string> PendingOrFreshNames() {
  const std::unique_ptr<PendingRead> pending = std::move(ThePendingRead());
  if (!pending) return ReadProcessNames();
  pending->work.Join();
  return std::move(pending->names);
}

}  // namespace

void StartReadingRunningProcesses() {
  if (!ThePendingRead()) ThePendingRead() = std::make_unique<PendingRead>();
}

RunningProcesses::RunningProcesses() : names_(PendingOrFreshNames()) {}

bool RunningProcesses::Include(const std::string& imageName) const {
  if (imageName.empty()) return false;
  for (const std::string& name : names_) {
    if (platform::EqualsIgnoreCase(name, imageName)) return true;
  }
  return false;
}

bool IsProcessRunning(const std::string& imageName) { return RunningProcesses().Include(imageName); }

bool StopProcess(const std::string& imageName) {
  if (imageName.empty()) return false;
  // The full path, so no taskkill.exe beside the program or in the current folder
  // is run in its place.
  const std::string taskkill = SystemFolder() + "\\taskkill.exe";
  return platform::StartProgramHidden(taskkill, {"/f", "/im", imageName});
}

}  // namespace qlx

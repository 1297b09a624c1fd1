/*
 * Answers process list queries and program starts from one static table, without touching real
 * processes. Tests set the descriptions and the switches that make a query or a start fail; every
 * start goes through RecordStart, which notes it for StartedPrograms.
 */
#include "platform/command_line.h"
#include "platform/headless/process_control.h"
#include "platform/process.h"
#include "platform/system_info.h"

namespace qlx::platform {

namespace {

struct ProcessTable {
  std::vector<std::string> descriptions;
  bool reachable = true;
  bool snapshotAvailable = true;
  bool startsSucceed = true;
  std::vector<headless::StartedProgram> started;
};

ProcessTable& TheTable() {
  static ProcessTable table;
  return table;
}

}  // namespace

std::optional<std::vector<std::string>> ManagedProcessDescriptions() {
  const ProcessTable& table = TheTable();
  // No value means the list could not be had; an empty vector means that nothing runs.
  // SnapshotProcessNames makes no such difference and gives an empty vector for both.
  if (!table.reachable) return std::nullopt;
  return table.descriptions;
}

std::vector<std::string> SnapshotProcessNames() {
  const ProcessTable& table = TheTable();
  if (!table.snapshotAvailable) return {};
  return table.descriptions;
}

namespace {

bool RecordStart(const std::string& program, const std::vector<std::string>& arguments, bool hidden,
                 const std::string& currentFolder = {}) {
  // Recorded before the result is looked at, so a refused start can still be checked by a test.
  TheTable().started.push_back({program, arguments, hidden, currentFolder});
  return TheTable().startsSucceed;
}

}  // namespace

bool StartProgramHidden(const std::string& program, const std::vector<std::string>& arguments) {
  return RecordStart(program, arguments, true);
}

bool StartProgramShown(const std::string& program, const std::vector<std::string>& arguments) {
  return RecordStart(program, arguments, false);
}

// Recorded as the program cmd.exe of the system folder with the whole command line as
// its one argument.
bool StartBatchHidden(const std::string& folder, const std::string& fileName) {
  return RecordStart(SystemDirectory() + "\\cmd.exe", {BatchCommandLine(fileName)}, true, folder);
}

namespace headless {

void ResetProcesses() { TheTable() = ProcessTable{}; }
void SetRunningProcesses(const std::vector<std::string>& descriptions) { TheTable().descriptions = descriptions; }
void SetProcessListReachable(bool reachable) { TheTable().reachable = reachable; }
void SetProcessSnapshotAvailable(bool available) { TheTable().snapshotAvailable = available; }
void SetProgramStartsSucceed(bool succeed) { TheTable().startsSucceed = succeed; }
// Refers to the live table: a later start may move the elements and ResetProcesses empties it, so
// copy what must last.
const std::vector<StartedProgram>& StartedPrograms() { return TheTable().started; }

}  // namespace headless

}  // namespace qlx::platform

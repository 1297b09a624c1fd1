#include "engine/profile_sync.h"

#include "config/autocad_host.h"
#include "config/profile_sync_records.h"
#include "config/product_key.h"
#include "engine/profile_registration.h"
#include "engine/run_log.h"
#include "foundation/registry_ops.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace qlx::engine {

namespace {

// As many entries as a configuration list can hold.
constexpr int kMostEntries = 51;

const char* LeafOf(SyncedList list) {
  return list == SyncedList::SupportPath ? autocad::kSupportPathLeaf : autocad::kTrustedPathLeaf;
}

const char* ListWord(SyncedList list) { return list == SyncedList::SupportPath ? "support path" : "trusted path"; }

std::string Describe(const SyncedFolder& entry) {
  return std::string("add ") + ListWord(entry.list) + " \"" + entry.folder + "\" under HKEY_CURRENT_USER\\" +
         entry.profilesKey + "\\*\\" + LeafOf(entry.list) + "[" + entry.listName + "]";
}

bool IsInstalled(const std::string& productKeyPath, const std::string& marker) {
  return GetStringValue(RegRoot::LocalMachine, productKeyPath, marker, kRecordsView) == kInstallMarkerSet;
}

void SyncList(const std::string& recordKey, SyncedList list, SyncReport& report) {
  for (int number = 0; number < kMostEntries; ++number) {
    const std::string name = SyncedFolderValueName(list, number);
    const std::string text = GetStringValue(RegRoot::LocalMachine, recordKey, name, kRecordsView);
    if (text.empty()) return;
    const std::optional<SyncedFolder> entry = ParseSyncedFolder(list, text);
    if (!entry) {
      report.lines.push_back({"read " + recordKey + "[" + name + "]", "failed: not key|value name|folder"});
      report.failed = true;
      continue;
    }
    const WalkOutcome outcome = AddFolderForUser(RegRoot::CurrentUser, "", entry->profilesKey, LeafOf(list),
                                                 entry->listName, entry->folder, platform::RegView::Default);
    if (outcome.changes.made == 0 && outcome.changes.failures.empty()) continue;
    report.lines.push_back({Describe(*entry), Reach(outcome.profiles, outcome.users) + ": " +
                                                  Counts(outcome.changes, kAdded)});
    report.changed = report.changed || outcome.changes.made > 0;
    report.failed = report.failed || !outcome.changes.failures.empty();
  }
}

// "SOFTWARE\..." with no empty level: the one place the records can be.
bool IsProductKeyPath(const std::string& path) {
  const std::string prefix = "SOFTWARE\\";
  return path.size() > prefix.size() && platform::EqualsIgnoreCase(path.substr(0, prefix.size()), prefix) &&
         path.find("\\\\") == std::string::npos && path.back() != '\\';
}

}  // namespace

SyncReport SyncCurrentUser(const std::string& productKeyPath) {
  SyncReport report;
  if (!platform::OpenRegKey(RegRoot::LocalMachine, productKeyPath, kRecordsView)) {
    report.lines.push_back({"read HKEY_LOCAL_MACHINE\\" + productKeyPath, "failed: the product is not recorded"});
    report.failed = true;
    return report;
  }
  std::vector<std::string> versions;
  EnumSubKeys(RegRoot::LocalMachine, SyncRecordsKeyPath(productKeyPath), versions, kRecordsView);
  for (const std::string& marker : versions) {
    if (!IsInstalled(productKeyPath, marker)) continue;
    const std::string recordKey = SyncRecordKeyPath(productKeyPath, marker);
    const std::string folder = GetStringValue(RegRoot::LocalMachine, recordKey, kSyncValueFolder, kRecordsView);
    // A version folder that is gone is nothing to point AutoCAD at.
    if (folder.empty() || !platform::IsDirectory(folder)) continue;
    SyncList(recordKey, SyncedList::SupportPath, report);
    SyncList(recordKey, SyncedList::TrustedPath, report);
  }
  return report;
}

int RunProfileSync(const std::vector<std::string>& arguments, const std::string& programStem) {
  SyncReport report;
  if (arguments.size() == 2 && platform::EqualsIgnoreCase(arguments[0], kSyncKeySwitch) &&
      IsProductKeyPath(arguments[1])) {
    report = SyncCurrentUser(arguments[1]);
  } else {
    report.lines.push_back({"read the command line", std::string("failed: expected ") + kSyncKeySwitch + " SOFTWARE\\..."});
    report.failed = true;
  }
  if (report.changed || report.failed) {
    RunLog log(programStem);
    for (const SyncLine& line : report.lines) log.Write(line.description, line.result);
  }
  return report.failed ? 1 : 0;
}

}  // namespace qlx::engine

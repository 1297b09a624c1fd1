#pragma once
// The logon sync: the current user's AutoCAD profiles of every installed version are
// brought up to what the installation recorded (config/profile_sync_records.h). What
// is missing is added, what is there stays, nothing else is touched: a profile AutoCAD
// made after the installation gets the version's folders at the user's next logon.
#include <string>
#include <vector>

namespace qlx::engine {

struct SyncLine {
  std::string description;
  std::string result;
};

struct SyncReport {
  std::vector<SyncLine> lines;  // what was added, and what could not be read
  bool changed = false;
  bool failed = false;
};

// productKeyPath below HKEY_LOCAL_MACHINE, in the records' view.
SyncReport SyncCurrentUser(const std::string& productKeyPath);

// The program's whole run: arguments as the Run value gives them ("/KEY" and the
// product key). A log named after programStem in the user's temporary folder only
// when something was added or failed. 0, or 1 after a failure.
int RunProfileSync(const std::vector<std::string>& arguments, const std::string& programStem);

}  // namespace qlx::engine

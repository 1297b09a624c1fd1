#include <map>

#include "platform/headless/system_info_control.h"
#include "platform/system_info.h"

namespace qlx::platform {

namespace {

// These initialisers are both the starting state and what ResetSystemInfo restores.
struct Machine {
  std::string systemDirectory = "C:\\Windows\\system32";
  std::map<int32_t, std::string> specialFolders = {
      {23, "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs"},
      // The machine as the 32-bit release program sees it on 64-bit Windows.
      {38, "C:\\Program Files (x86)"},
      {42, "C:\\Program Files (x86)"},
  };
  bool administrator = true;
  std::optional<OsVersion> version = OsVersion{6, 1};
  std::string temporaryFolder = "C:\\Windows\\Temp";
  // The clock stands still: repeated queries return the same time until SetLocalTime changes it.
  LocalTime localTime{2026, 12, 14, 19, 5, 12};
};

Machine& TheMachine() {
  static Machine machine;
  return machine;
}

}  // namespace

std::string SystemDirectory() { return TheMachine().systemDirectory; }

std::optional<std::string> SpecialFolderPath(int32_t csidl) {
  const auto& folders = TheMachine().specialFolders;
  auto found = folders.find(csidl);
  // A folder number without an entry gives nullopt, which is how ForgetSpecialFolder makes a
  // lookup fail.
  if (found == folders.end()) return std::nullopt;
  return found->second;
}

bool TokenActsAsAdministrators() { return TheMachine().administrator; }

std::optional<OsVersion> ReportedOsVersion() { return TheMachine().version; }

std::string TemporaryFolder() { return TheMachine().temporaryFolder; }

LocalTime LocalTimeNow() { return TheMachine().localTime; }

namespace headless {

// Assigning a whole new record also drops folders a test added, which resetting field by field
// could miss.
void ResetSystemInfo() { TheMachine() = Machine{}; }
void SetSystemDirectory(const std::string& path) { TheMachine().systemDirectory = path; }
void SetSpecialFolder(int32_t csidl, const std::string& path) { TheMachine().specialFolders[csidl] = path; }
void ForgetSpecialFolder(int32_t csidl) { TheMachine().specialFolders.erase(csidl); }
void SetAdministrator(bool holdsAdministrators) { TheMachine().administrator = holdsAdministrators; }
void SetOsVersion(std::optional<OsVersion> version) { TheMachine().version = version; }
void SetTemporaryFolder(const std::string& path) { TheMachine().temporaryFolder = path; }
void SetLocalTime(const LocalTime& time) { TheMachine().localTime = time; }

}  // namespace headless

}  // namespace qlx::platform

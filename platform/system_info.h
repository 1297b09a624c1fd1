#pragma once
// Facts about the machine, as Windows reports them to this process.
#include <cstdint>
#include <optional>
#include <string>

namespace qlx::platform {

struct LocalTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

struct OsVersion {
  uint32_t major = 0;
  uint32_t minor = 0;
};

// The Windows system folder without a trailing backslash; "" when Windows cannot say.
std::string SystemDirectory();

// The shell folder named by a CSIDL number; nullopt when Windows does not know it.
std::optional<std::string> SpecialFolderPath(int32_t csidl);

// Whether the Administrators group (S-1-5-32-544) is enabled in the token the thread
// acts with (its impersonation token, else the process's): an elevated administrator
// or SYSTEM, not the deny-only entry of an administrator who has not been elevated.
bool TokenActsAsAdministrators();

// The user's temporary folder without a trailing backslash; "" when Windows cannot say.
std::string TemporaryFolder();

// The clock as the user's time zone shows it.
LocalTime LocalTimeNow();

// The version Windows reports to this program; nullopt when the query fails.
std::optional<OsVersion> ReportedOsVersion();

}  // namespace qlx::platform

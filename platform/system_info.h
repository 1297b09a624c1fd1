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

// Whether the process token lists the Administrators group (S-1-5-32-544), whatever
// the group's attributes: a deny-only entry of a non-elevated administrator counts too.
bool TokenHoldsAdministrators();

// The user's temporary folder without a trailing backslash; "" when Windows cannot say.
std::string TemporaryFolder();

// The clock as the user's time zone shows it.
LocalTime LocalTimeNow();

// The version Windows reports to this program; nullopt when the query fails.
std::optional<OsVersion> ReportedOsVersion();

}  // namespace qlx::platform

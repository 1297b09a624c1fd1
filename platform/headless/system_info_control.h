#pragma once
// Test controls of the headless machine facts (platform/system_info.h).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/system_info.h"

namespace qlx::platform::headless {

// Back to a 64-bit Windows 7 administrator with the usual folders, temporary folder
// C:\Windows\Temp, clock at 2026-12-14 19:05:12.
void ResetSystemInfo();

void SetSystemDirectory(const std::string& path);
void SetSpecialFolder(int32_t csidl, const std::string& path);
void ForgetSpecialFolder(int32_t csidl);
void SetAdministrator(bool holdsAdministrators);
void SetTemporaryFolder(const std::string& path);
void SetLocalTime(const LocalTime& time);
void SetOsVersion(std::optional<OsVersion> version);  // nullopt: the query fails

}  // namespace qlx::platform::headless

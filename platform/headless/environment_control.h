#pragma once
// Test controls of the headless environment variables (platform/environment.h).
#include <string>

namespace qlx::platform::headless {

// Back to what a 32-bit program sees on 64-bit Windows 7: SystemDrive, SystemRoot,
// ProgramW6432 and CommonProgramW6432 set to the usual folders on drive C.
void ResetEnvironment();
void SetEnvironmentValue(const std::string& name, const std::string& value);
void ForgetEnvironmentValue(const std::string& name);

}  // namespace qlx::platform::headless

#pragma once
// The start-up steps that are not page layout: finding and reading the install
// configuration, the machine facts of the state, and the button control file.
#include <string>

#include "config/platform_detection.h"
#include "foundation/ini_file.h"
#include "installer/installer_state.h"

namespace qlx::installer {

// The version page's load up to detection: 64-bit flag, installer folder, the
// configuration file and the product identity. False, with nothing read, when the
// configuration file is missing.
bool LoadInstallConfiguration(InstallerState& state, IniFile& ini);

// The welcome page's own facts: the 64-bit flag again, the system folder in the form
// $(SysDirPth) has, the installer folder again.
void ReadMachineFacts(InstallerState& state);

inline constexpr const char* kButtonControlFile = "xpbutton.ocx";

// Detection as the version page runs it: the list's items, the already-installed flag
// in the state, the current platform values left by the last section read.
DetectionResult DetectInstallPlatforms(InstallerState& state, const IniFile& ini);

// Copies the button control file into the system folder unless it is there, then
// registers it there, at every start. False when it did not register: the caller tells
// it, the run goes on.
bool PutButtonControlInPlace(const InstallerState& state);

// The message the install engine also uses for a control that did not register.
std::string ControlNotRegisteredText(const std::string& fileName);
// Shows that message.
void ReportControlNotRegistered(const std::string& fileName);

}  // namespace qlx::installer

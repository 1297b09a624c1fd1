#pragma once
// A fresh headless machine and one configuration file, written in code page 936 as a
// packager writes it. Shared by the configuration tests.
#include <gtest/gtest.h>

#include <string>

#include "foundation/ini_file.h"
#include "foundation/registry_ops.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/registry_control.h"
#include "platform/registry.h"
#include "registry_fixture.h"
#include "platform/text.h"
#include "headless_machine_fixture.h"

namespace qlx::testing {

inline const std::string kSetupFolder = "C:\\Setup";
inline const std::string kConfigPath = "C:\\Setup\\QlxInstaller.ini";

class ConfigFixture : public HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    platform::headless::MakeDirectories(kSetupFolder);
    SetWindows64Flag(true);
    ini.SetPath(kConfigPath);
  }

  // utf8Text becomes the configuration file, in code page 936.
  void WriteConfig(const std::string& utf8Text) {
    platform::headless::PutFile(kConfigPath, platform::Utf8ToCp936(utf8Text));
  }


  IniFile ini;
};

}  // namespace qlx::testing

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
#include "platform/text.h"

namespace qlx::testing {

inline const std::string kSetupFolder = "C:\\Setup";
inline const std::string kConfigPath = "C:\\Setup\\QlxInstaller.ini";

class ConfigFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::ResetRegistry();
    platform::headless::ResetFileSystem();
    platform::headless::MakeDirectories(kSetupFolder);
    SetWindows64Flag(true);
    ini.SetPath(kConfigPath);
  }

  // utf8Text becomes the configuration file, in code page 936.
  void WriteConfig(const std::string& utf8Text) {
    platform::headless::PutFile(kConfigPath, platform::Utf8ToCp936(utf8Text));
  }

  // A REG_SZ value as Windows stores it (UTF-16LE with its NUL), the key created as
  // needed; text may hold NUL characters of its own.
  static void PutRegString(platform::RegRoot root, const std::string& key, const std::string& name,
                           const std::string& text, platform::RegView view) {
    const platform::RegKey opened = platform::CreateRegKey(root, key, view);
    ASSERT_TRUE(opened) << key;
    platform::RegValue value;
    value.type = platform::kRegSz;
    for (char16_t unit : platform::Utf8ToUtf16(text) + u'\0') {
      value.data.push_back(static_cast<uint8_t>(unit & 0xFF));
      value.data.push_back(static_cast<uint8_t>(unit >> 8));
    }
    ASSERT_TRUE(platform::SetRegValue(opened, name, value));
  }

  IniFile ini;
};

}  // namespace qlx::testing

#pragma once
// A 64-bit Windows 7 machine as the 32-bit release program sees it: the shell names
// only the x86 program folders, the native ones are in the environment; three user
// profiles in C:\Users (Admin logged in, 张工 not) and one kept on drive D, each known
// folder with a short (8.3) name, and Sysnative as a folder of its own.
#include <map>
#include <string>

#include "foundation/registry_ops.h"
#include "headless_machine_fixture.h"
#include "platform/headless/canonical_path_control.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/system_info_control.h"

namespace qlx::testing {

class GuardedMachineTest : public HeadlessMachineTest {
 protected:
  void SetUp() override {
    HeadlessMachineTest::SetUp();
    namespace headless = platform::headless;
    headless::AddDrive('D', 1u << 30);
    for (const auto& [csidl, folder] : std::map<int32_t, std::string>{
             {22, kStartMenu},
             {23, kStartMenu + "\\Programs"},
             {35, "C:\\ProgramData"},
             {36, "C:\\Windows"},
             {37, "C:\\Windows\\system32"},
             {40, "C:\\Users\\Admin"},
             {43, "C:\\Program Files (x86)\\Common Files"},
             {44, "C:\\Program Files (x86)\\Common Files"}}) {
      headless::SetSpecialFolder(csidl, folder);
    }
    const std::string list = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList";
    const auto put = [](const std::string& key, const std::string& name, const std::string& text) {
      CreateKey(RegRoot::LocalMachine, key, "Win64");
      SetTypedStringValue(RegRoot::LocalMachine, key, name, {text, platform::kRegExpandSz}, "Win64");
    };
    put(list, "ProfilesDirectory", "%SystemDrive%\\Users");
    put(list, "Default", "%SystemDrive%\\Users\\Default");
    put(list, "Public", "%SystemDrive%\\Users\\Public");
    put(list + "\\S-1-5-21-7-7-7-1001", "ProfileImagePath", "C:\\Users\\Admin");
    put(list + "\\S-1-5-21-7-7-7-1002", "ProfileImagePath", "D:\\Profiles\\李工");
    for (const auto& [folder, shortName] : ShortNames()) {
      headless::MakeDirectories(folder);
      headless::SetShortName(folder, shortName);
    }
    headless::MakeDirectories("C:\\Windows\\Sysnative");
  }

  // The machine's folders with the short name Windows gave each: every protected one
  // but Sysnative, and the folder holding the profile on drive D.
  static const std::map<std::string, std::string>& ShortNames() {
    static const std::map<std::string, std::string> names = {
        {"C:\\Windows", "WINDOW~1"},
        {"C:\\Windows\\system32", "SYSTEM~1"},
        {"C:\\Windows\\SysWOW64", "SYSWOW~1"},
        {"C:\\Program Files", "PROGRA~1"},
        {"C:\\Program Files (x86)", "PROGRA~2"},
        {"C:\\Program Files\\Common Files", "COMMON~1"},
        {"C:\\Program Files (x86)\\Common Files", "COMMON~1"},
        {"C:\\ProgramData", "PROGRA~3"},
        {"C:\\ProgramData\\Microsoft", "MICROS~1"},
        {"C:\\ProgramData\\Microsoft\\Windows", "WINDOW~1"},
        {kStartMenu, "STARTM~1"},
        {kStartMenu + "\\Programs", "PROGRA~1"},
        {"C:\\Users", "USERS~1"},
        {"C:\\Users\\Admin", "ADMIN~1"},
        {"C:\\Users\\Public", "PUBLIC~1"},
        {"C:\\Users\\Default", "DEFAUL~1"},
        {"C:\\Users\\张工", "5F20~1"},
        {"D:\\Profiles", "PROFIL~1"},
        {"D:\\Profiles\\李工", "674E~1"},
    };
    return names;
  }

  static inline const std::string kStartMenu = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu";
};

}  // namespace qlx::testing

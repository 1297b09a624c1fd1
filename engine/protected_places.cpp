#include "engine/protected_places.h"

#include "config/program_configuration.h"
#include "engine/removal_guard.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "platform/environment.h"

namespace qlx::engine {

namespace {

constexpr char kProfileList[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList";
// The profile list is not redirected: a 32-bit program reads it in the native view.
constexpr platform::RegView kNativeView = platform::RegView::Explicit64;

// Shell folder numbers (CSIDL) of the places no removal may touch.
constexpr int32_t kProtectedCsidls[] = {
    2,   // the user's Start menu Programs
    5,   // the user's documents
    7,   // the user's Startup
    11,  // the user's Start menu
    16,  // the user's desktop
    22,  // the shared Start menu
    23,  // the shared Start menu Programs
    24,  // the shared Startup
    25,  // the shared desktop
    26,  // the user's roaming application data
    28,  // the user's local application data
    35,  // the shared application data (ProgramData)
    36,  // Windows
    37,  // System32
    38,  // Program Files
    40,  // the user's profile
    41,  // SysWOW64
    42,  // Program Files (x86)
    43,  // Common Files
    44,  // Common Files (x86)
    46,  // the shared documents
};

// A 32-bit program on 64-bit Windows is told the x86 folders by the shell; these name
// the native ones and the rest once more.
constexpr const char* kProtectedVariables[] = {
    "ProgramW6432", "CommonProgramW6432", "ProgramFiles", "ProgramFiles(x86)", "CommonProgramFiles",
    "CommonProgramFiles(x86)", "ProgramData", "ALLUSERSPROFILE", "SystemRoot", "windir", "PUBLIC",
};

void AddPlace(std::vector<std::string>& places, const std::string& place) {
  if (!place.empty()) places.push_back(place);
}

// The profiles folder and every folder in it, Public and Default among them, and each
// profile Windows lists, logged in or not, also one kept elsewhere.
void AddProfiles(std::vector<std::string>& places) {
  const auto read = [](const std::string& key, const std::string& name) {
    return platform::ExpandEnvironmentText(GetStringValue(RegRoot::LocalMachine, key, name, kNativeView));
  };
  const std::string profilesFolder = read(kProfileList, "ProfilesDirectory");
  // The folder above the user's own profile, should the list not say.
  const std::string aboveOwnProfile = FolderOf(SpecialFolder(40));
  for (const std::string& folder : {profilesFolder, aboveOwnProfile}) {
    if (!folder.empty()) places.push_back(folder + kEveryFolderInside);
  }
  for (const char* name : {"Default", "Public", "ProgramData"}) AddPlace(places, read(kProfileList, name));
  std::vector<std::string> profiles;
  EnumSubKeys(RegRoot::LocalMachine, kProfileList, profiles, kNativeView);
  for (const auto& sid : profiles) AddPlace(places, read(std::string(kProfileList) + "\\" + sid, "ProfileImagePath"));
}

}  // namespace

std::vector<std::string> ProtectedPlaces() {
  std::vector<std::string> places;
  for (int32_t csidl : kProtectedCsidls) AddPlace(places, SpecialFolder(csidl));
  for (const char* name : kProtectedVariables) AddPlace(places, platform::EnvironmentValue(name).value_or(""));
  // Windows and its system folders also when the shell does not name them; Sysnative
  // is System32 as a 32-bit program reaches it.
  const std::string system = SystemFolder();
  if (!system.empty()) {
    const std::string windows = FolderOf(system);
    AddPlace(places, system);
    for (const char* folder : {"", "\\System32", "\\SysWOW64", "\\Sysnative"}) AddPlace(places, windows + folder);
  }
  AddProfiles(places);
  return places;
}

}  // namespace qlx::engine

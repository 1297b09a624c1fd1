#include "engine/protected_places.h"

#include "config/program_configuration.h"
#include "engine/removal_guard.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "platform/background_work.h"
#include "platform/environment.h"
#include "platform/file_name_case.h"
#include "platform/known_folders.h"
#include "platform/text.h"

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

// A user's shell folders as the user's hive names them: the names Windows has kept since
// before known folders, and the known folders' own identifiers for the later ones
// (downloads, saved games, contacts, searches, links, AppData\LocalLow, 3D objects
// and the local documents, downloads, music, pictures and videos).
constexpr const char* kShellFolderKeys[] = {
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
};
constexpr const char* kShellFolderNames[] = {
    "AppData", "Cache", "CD Burning", "Cookies", "Desktop", "Favorites", "Fonts", "History", "Local AppData",
    "My Music", "My Pictures", "My Video", "NetHood", "Personal", "PrintHood", "Programs", "Recent", "SendTo",
    "Start Menu", "Startup", "Templates", "Administrative Tools",
    "{374DE290-123F-4565-9164-39C4925E467B}", "{4C5C32FF-BB9D-43B0-B5B4-2D72E54EAAA4}",
    "{56784854-C6CB-462B-8169-88E350ACB882}", "{7D1D3A04-DEBB-4115-95CF-2F29DA2920DA}",
    "{BFB9D5E0-C6A9-404C-B2B2-AE6DB6AF4968}", "{A520A1A4-1780-4FF6-BD18-167343C5AF16}",
    "{31C0DD25-9439-4F12-BF41-7FF4EDA38722}", "{F42EE2D3-909F-4907-8871-4C22FC0BF756}",
    "{7D83EE9B-2244-4E70-B1F5-5393042AF1E4}", "{A0C69A99-21C8-4671-8703-7934162FCF1D}",
    "{0DDD015D-B06C-45D5-8C4C-F59713854639}", "{35286A68-3C57-41A1-BBB1-0EAE73D76C95}",
};

void AddPlace(std::vector<std::string>& places, const std::string& place) {
  if (!place.empty()) places.push_back(place);
}

struct Profile {
  std::string sid;
  std::string folder;
};

std::string ProfileValue(const std::string& key, const std::string& name) {
  return platform::ExpandEnvironmentText(GetStringValue(RegRoot::LocalMachine, key, name, kNativeView));
}

// Every profile Windows lists, logged in or not, also one kept elsewhere.
std::vector<Profile> ListedProfiles() {
  std::vector<std::string> sids;
  EnumSubKeys(RegRoot::LocalMachine, kProfileList, sids, kNativeView);
  std::vector<Profile> profiles;
  for (const auto& sid : sids) {
    const std::string folder = ProfileValue(std::string(kProfileList) + "\\" + sid, "ProfileImagePath");
    if (!folder.empty()) profiles.push_back({sid, folder});
  }
  return profiles;
}

// The part of path below folder ("Documents" of "C:\Users\Admin\Documents" below
// "C:\Users\Admin"); "" when path does not lie inside folder.
std::string PartBelow(const std::string& path, const std::string& folder) {
  if (folder.empty() || path.size() <= folder.size() + 1 || path[folder.size()] != '\\') return "";
  if (!platform::SameFileName(std::string_view(path).substr(0, folder.size()), folder)) return "";
  return path.substr(folder.size() + 1);
}

// %USERPROFILE% is the profile of the hive's own user, not of the one running this
// program; a variable that stays unexpanded names no place that can be told.
std::string ExpandedForUser(std::string text, const std::string& profileFolder) {
  constexpr std::string_view kProfileVariable = "%USERPROFILE%";
  for (size_t at = 0; (at = platform::AsciiUpper(text).find(kProfileVariable, at)) != std::string::npos;) {
    text.replace(at, kProfileVariable.size(), profileFolder);
    at += profileFolder.size();
  }
  text = platform::ExpandEnvironmentText(text);
  return text.find('%') == std::string::npos ? text : "";
}

// The shell folders a loaded hive names for its user, wherever they were redirected.
void AddShellFoldersOfHive(std::vector<std::string>& places, const Profile& profile) {
  for (const char* key : kShellFolderKeys) {
    const std::string path = profile.sid + "\\" + key;
    for (const char* name : kShellFolderNames) {
      const std::string text = GetStringValue(RegRoot::Users, path, name, platform::RegView::Default);
      AddPlace(places, ExpandedForUser(text, profile.folder));
    }
  }
}

// Each user's known folders: those the hive names, and in every profile the ones the
// running user has in the same place inside their own (a user not logged in has no
// hive to ask).
void AddUsersKnownFolders(std::vector<std::string>& places, const std::vector<std::string>& knownFolders) {
  const std::string ownProfile = SpecialFolder(40);
  std::vector<std::string> insideProfile;
  for (const auto& folder : knownFolders) {
    if (std::string part = PartBelow(folder, ownProfile); !part.empty()) insideProfile.push_back(std::move(part));
  }
  for (const Profile& profile : ListedProfiles()) {
    for (const auto& part : insideProfile) places.push_back(profile.folder + "\\" + part);
    AddShellFoldersOfHive(places, profile);
  }
}

// The profiles folder and every folder in it, Public and Default among them, and each
// profile Windows lists.
void AddProfiles(std::vector<std::string>& places) {
  const std::string profilesFolder = ProfileValue(kProfileList, "ProfilesDirectory");
  // The folder above the user's own profile, should the list not say.
  const std::string aboveOwnProfile = FolderOf(SpecialFolder(40));
  for (const std::string& folder : {profilesFolder, aboveOwnProfile}) {
    if (!folder.empty()) places.push_back(folder + kEveryFolderInside);
  }
  for (const char* name : {"Default", "Public", "ProgramData"}) AddPlace(places, ProfileValue(kProfileList, name));
  for (const Profile& profile : ListedProfiles()) places.push_back(profile.folder);
}

}  // namespace

// The shell's list of known folders takes about as long as the rest together, so it
// is made beside them. Each user's shell folders are many names under the same two
// keys of the hive: in a read scope each key is opened once, not once for every name.
std::vector<std::string> ProtectedPlaces() {
  std::vector<std::string> knownFolders;
  platform::BackgroundWork listing{[&knownFolders] { knownFolders = platform::KnownFolderPaths(); }};
  RegistryReadScope reads;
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
  listing.Join();
  for (const auto& folder : knownFolders) AddPlace(places, folder);
  AddUsersKnownFolders(places, knownFolders);
  return places;
}

}  // namespace qlx::engine

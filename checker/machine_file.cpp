/*
 * Reads a text description of a machine and then recreates that machine through the same registry
 * and file functions the programs use. ParseMachineFile cuts each line into a first word and the
 * rest, and ParseEntry checks them against a table of entry shapes and stores the fields; the
 * first bad line ends the parse with its number and a message. LoadMachine writes nothing until it
 * is given a complete MachineFile, and puts the product's records under the key derived from the
 * ProductInfo passed along.
 */
#include "checker/machine_file.h"

#include <sstream>

#include "config/autocad_host.h"
#include "config/product_key.h"
#include "config/program_configuration.h"
#include "foundation/folder_tree.h"
#include "foundation/registry_ops.h"
#include "foundation/user_profiles.h"
#include "platform/file_system.h"
#ifndef _WIN32
#include "platform/headless/registry_control.h"
#endif

namespace qlx::checker {

namespace {

// The first prefix is used below the local machine root, the second below a user's key in
// HKEY_USERS. Both end in a backslash because the release is appended directly.
constexpr const char* kAutocadKey = "SOFTWARE\\Autodesk\\AutoCAD\\";
constexpr const char* kUsersAutocadKey = "Software\\Autodesk\\AutoCAD\\";

// The first `count - 1` space-separated words, then the rest of the line as the last field.
bool SplitFieldsInto(const std::string& rest, size_t count, std::vector<std::string>& fields) {
  // Expects fields to be empty on entry. With count 3, "64 R1\ACAD-1:804 C:\CAD 1" gives "64",
  // "R1\ACAD-1:804" and "C:\CAD 1": two cuts at spaces, then the remainder with its space kept.
  // With count 1 the loop does not run and the whole text is the field.
  size_t from = 0;
  while (fields.size() + 1 < count) {
    const size_t space = rest.find(' ', from);
    if (space == std::string::npos) return false;
    fields.push_back(rest.substr(from, space - from));
    from = rest.find_first_not_of(' ', space);
    if (from == std::string::npos) return false;
  }
  fields.push_back(rest.substr(from));
  // Catches what the loop cannot, such as a one-field entry with nothing after its word.
  for (const std::string& field : fields) {
    if (field.empty()) return false;
  }
  return true;
}

// The carriage return is stripped because getline removes only the line feed, and a CRLF file
// would otherwise leave it at the end of the last field.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.pop_back();
  const size_t first = text.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first);
}

// One entry into machine; an error message when the line is not one.
std::string ParseEntry(const std::string& word, const std::string& rest, MachineFile& machine) {
  struct Shape {
    const char* word;
    size_t fields;
    const char* usage;
  };
  // A new entry needs a row here and a branch below: the final else takes whatever word is left,
  // so a row without a branch would overwrite the default install folder.
  static const Shape kShapes[] = {
      {"acad", 3, "acad 32|64 RELEASE FOLDER"}, {"profile", 3, "profile USER RELEASE NAME"},
      {"trusted", 2, "trusted RELEASE PATHS"}, {"offline", 2, "offline SID FOLDER"},
      {"folder", 1, "folder PATH"},             {"file", 1, "file PATH"},
      {"installed", 1, "installed MARKER"},     {"install-folder", 1, "install-folder PATH"},
      {"system", 1, "system PATH"},             {"programs", 1, "programs PATH"},
      {"install-default", 1, "install-default PATH"}};
  const Shape* shape = nullptr;
  for (const Shape& candidate : kShapes) {
    if (word == candidate.word) shape = &candidate;
  }
  if (!shape) return "unknown entry \"" + word + "\"";
  std::vector<std::string> f;
  if (!SplitFieldsInto(rest, shape->fields, f)) return std::string("expected \"") + shape->usage + "\"";
  if (word == "acad") {
    if (f[0] != "32" && f[0] != "64") return "the view is \"" + f[0] + "\", not 32 or 64";
    machine.acads.push_back({f[0] == "64", f[1], f[2]});
  } else if (word == "profile") {
    machine.profiles.push_back({f[0], f[1], f[2]});
  } else if (word == "offline") {
    machine.offlineUsers.push_back({f[0], f[1]});
  } else if (word == "trusted") {
    machine.trusted.push_back({f[0], f[1]});
  } else if (word == "folder") {
    machine.folders.push_back(f[0]);
  } else if (word == "file") {
    machine.files.push_back(f[0]);
  } else if (word == "installed") {
    machine.installedMarkers.push_back(f[0]);
  } else if (word == "install-folder") {
    // Single values like this one are replaced when the entry is repeated, so the last line wins,
    // while the list entries above accumulate.
    machine.recordedInstallFolder = f[0];
  } else if (word == "system") {
    machine.systemFolder = f[0];
  } else if (word == "programs") {
    machine.commonProgramsFolder = f[0];
  } else {
    machine.defaultInstallFolder = f[0];
  }
  return {};
}

// The registry functions write values into existing keys only.
void PutString(RegRoot root, const std::string& key, const std::string& name, const std::string& text,
               platform::RegView view) {
  CreateKey(root, key, view);
  SetStringValue(root, key, name, text, view);
}

}  // namespace

std::variant<MachineFile, MachineFileError> ParseMachineFile(const std::string& text) {
  MachineFile machine;
  std::istringstream lines(text);
  std::string line;
  // The number also advances over blank and comment lines, so an error names the line as an editor
  // counts it.
  for (int number = 1; std::getline(lines, line); ++number) {
    line = Trimmed(line);
    // Only a "#" that comes first on the line makes a comment; further along it belongs to a
    // field.
    if (line.empty() || line[0] == '#') continue;
    const size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : Trimmed(line.substr(space));
    const std::string error = ParseEntry(word, rest, machine);
    if (!error.empty()) return MachineFileError{number, error};
  }
  return machine;
}

void LoadMachine(const MachineFile& machine, const ProductInfo& product) {
  for (const MachineFile::Acad& acad : machine.acads) {
    PutString(RegRoot::LocalMachine, kAutocadKey + acad.release, "AcadLocation", acad.folder,
                   acad.is64 ? platform::RegView::Explicit64 : platform::RegView::Explicit32);
    // The folder is created as well, so that the registered location also exists on disk.
    CreateFolderLevels(acad.folder);
  }
  for (const MachineFile::Profile& profile : machine.profiles) {
    const std::string key =
        profile.user + "\\" + kUsersAutocadKey + profile.release + "\\Profiles\\" + profile.name;
    // Created even when no trusted entry matches, so that a bare profile still exists.
    CreateKey(RegRoot::Users, key, "");
    // An entry applies to every profile whose release is spelled exactly the same. If two entries
    // name one release, the later one replaces the value; if no profile has that release, nothing
    // is written.
    for (const MachineFile::Trusted& trusted : machine.trusted) {
      if (trusted.release == profile.release) {
        PutString(RegRoot::Users, key + "\\" + autocad::kTrustedPathLeaf, "TRUSTEDPATHS", trusted.paths,
                  platform::RegView::Default);
      }
    }
  }
#ifndef _WIN32
  // A hive file exists only in the stand-in; a real machine's users are its own.
  for (const MachineFile::OfflineUser& user : machine.offlineUsers) {
    // An offline user needs both halves: the list entry that leads to the profile folder and the
    // hive file inside it.
    PutString(RegRoot::LocalMachine, std::string(kProfileListKey) + "\\" + user.sid, "ProfileImagePath",
              user.profileFolder, platform::RegView::Explicit64);
    platform::headless::PlaceHiveFile(user.profileFolder + "\\NTUSER.DAT");
  }
#endif
  for (const std::string& folder : machine.folders) CreateFolderLevels(folder);
  for (const std::string& file : machine.files) {
    // The levels above the file come first, since the file is written into them.
    CreateFolderLevels(FolderOf(file));
    platform::WriteFileBytes(file, "");
  }
  for (const std::string& marker : machine.installedMarkers) {
    PutString(RegRoot::LocalMachine, ProductKeyPath(product), marker, kInstallMarkerSet, kRecordsView);
  }
  // Written only when described; otherwise the dry run keeps the default install folder.
  if (!machine.recordedInstallFolder.empty()) {
    PutString(RegRoot::LocalMachine, ProductKeyPath(product), kValueInstallPath, machine.recordedInstallFolder,
                   kRecordsView);
  }
}

}  // namespace qlx::checker

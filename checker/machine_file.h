#pragma once
// A machine described in a small text file, for the host dry run: which AutoCAD
// versions are present, the users' profiles, existing files, a recorded installation
// and the machine's folders. One entry a line, "#" starts a comment:
//   acad 32|64 RELEASE FOLDER       AutoCAD below SOFTWARE\Autodesk\AutoCAD\RELEASE
//   profile USER RELEASE NAME       HKEY_USERS\USER\Software\Autodesk\AutoCAD\RELEASE\Profiles\NAME
//   trusted RELEASE PATHS           AutoCAD's own trusted paths in every profile of RELEASE
//   offline SID FOLDER              a user not logged on: ProfileList entry and FOLDER\NTUSER.DAT
//   folder PATH / file PATH         exists on the machine
//   installed MARKER                the product's install marker for a version is set
//   install-folder PATH             the install folder a former installation recorded
//   system PATH / programs PATH / install-default PATH   the machine's folders
// The last field of each line runs to the end of the line, so it may hold spaces.
#include <string>
#include <variant>
#include <vector>

#include "config/product_info.h"

namespace qlx::checker {

struct MachineFile {
  struct Acad {
    bool is64 = false;
    std::string release;
    std::string folder;
  };
  struct Profile {
    std::string user;
    std::string release;
    std::string name;
  };
  struct OfflineUser {
    std::string sid;
    std::string profileFolder;
  };
  struct Trusted {
    std::string release;
    std::string paths;  // the "TRUSTEDPATHS" list as AutoCAD keeps it
  };
  std::vector<Acad> acads;
  std::vector<Profile> profiles;
  std::vector<Trusted> trusted;
  std::vector<OfflineUser> offlineUsers;
  std::vector<std::string> folders;
  std::vector<std::string> files;
  std::vector<std::string> installedMarkers;
  std::string recordedInstallFolder;
  // "": the placeholder machine's folder stays.
  std::string systemFolder;
  std::string commonProgramsFolder;
  std::string defaultInstallFolder;
};

struct MachineFileError {
  int line = 0;
  std::string message;
};

std::variant<MachineFile, MachineFileError> ParseMachineFile(const std::string& text);

// Writes the machine into the registry and file system the programs see: only the
// headless stand-in may receive it. The records go under the product's key.
void LoadMachine(const MachineFile& machine, const ProductInfo& product);

}  // namespace qlx::checker

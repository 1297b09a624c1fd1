#pragma once
// An engine's work as plain data: an ordered list of steps, each with what the page
// shows and one action out of a closed set. Planners build it without touching the
// machine; the runner (engine/runner.h) is the only code that acts on it.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/registry.h"

namespace qlx::engine {

using platform::RegRoot;

// ---------------------------------------------------------------- install actions

// A common file entry: a folder source has its contents copied, a file is copied
// over the destination. A source that does not exist ends the run.
struct CopyCommonItem {
  std::string source;
  std::string destination;
  bool operator==(const CopyCommonItem&) const = default;
};
// One file, overwriting; a failure is not fatal.
struct CopyFile {
  std::string source;
  std::string destination;
  bool operator==(const CopyFile&) const = default;
};
// Everything inside source goes into destination; only destination's last level is
// created, and a destination that cannot be created ends the run.
struct CopyFolderContents {
  std::string source;
  std::string destination;
  bool operator==(const CopyFolderContents&) const = default;
};
// One file, unless the destination is there already; a failure is not fatal.
struct CopyFileIfMissing {
  std::string source;
  std::string destination;
  bool operator==(const CopyFileIfMissing&) const = default;
};
// The in-process COM server at path; a refusal gets one notice and the run goes on.
struct RegisterControl {
  std::string path;
  bool operator==(const RegisterControl&) const = default;
};
// The six default values of a file type under HKEY_CLASSES_ROOT.
struct RegisterFileType {
  std::string windowsSystemFolder;
  std::string extension;
  std::string typeName;
  std::string description;
  std::string icon;
  std::string verbCaption;
  bool operator==(const RegisterFileType&) const = default;
};
struct CreateKey {
  RegRoot root;
  std::string path;
  platform::RegView view = platform::RegView::Default;
  bool operator==(const CreateKey&) const = default;
};
struct WriteString {
  RegRoot root;
  std::string path;
  std::string name;
  std::string data;
  platform::RegView view = platform::RegView::Default;
  bool operator==(const WriteString&) const = default;
};
struct WriteDword {
  RegRoot root;
  std::string path;
  std::string name;
  int32_t data = 0;
  platform::RegView view = platform::RegView::Default;
  bool operator==(const WriteDword&) const = default;
};
// A folder with every missing level.
struct CreateFolder {
  std::string path;
  bool operator==(const CreateFolder&) const = default;
};
// folder\name.lnk pointing at target; a failure ends the run.
struct CreateShortcut {
  std::string folder;
  std::string name;
  std::string target;
  std::string icon;
  bool operator==(const CreateShortcut&) const = default;
};

// The four profile operations of a "REG_" entry; hive is Users or LocalMachine.
// With a user, only that first-level key of HKEY_USERS: a hive mounted by
// MountUserHive, passed over when it is not mounted.
enum class FolderList { SupportPath, TrustedPath };
struct AddProfileFolder {
  FolderList list;
  RegRoot hive;
  std::string key;        // psKey
  std::string valueName;  // psSubKey
  std::string folder;     // psSptPth / psTstPth
  platform::RegView view = platform::RegView::Default; // psSys
  std::string user = {};  // "": every user
  bool operator==(const AddProfileFolder&) const = default;
};
struct AddStartup {
  RegRoot hive;
  std::string key;     // psKey
  std::string module;  // psStaPth
  platform::RegView view = platform::RegView::Default; // psSys
  bool for200i = false;
  std::string productEnglishName;  // names the 2000i keys
  bool operator==(const AddStartup&) const = default;
};

// ---------------------------------------------------------------- removal actions

// A file or a folder tree, for good. A missing place is nothing to do; a place the
// removal guard protects is skipped and logged.
struct RemovePath {
  std::string path;
  bool operator==(const RemovePath&) const = default;
};
struct RemoveProfileFolder {
  FolderList list;
  RegRoot hive;
  std::string key;
  std::string valueName;
  std::string folder;
  platform::RegView view = platform::RegView::Default;
  std::string user = {};   // "": every user
  bool operator==(const RemoveProfileFolder&) const = default;
};
struct RemoveMenuGroup {
  RegRoot hive;
  std::string key;         // psKey
  std::string valuePrefix; // psSubKey
  std::string group;       // MnuGrpStr
  platform::RegView view = platform::RegView::Default;
  std::string user = {};   // "": every user
  bool operator==(const RemoveMenuGroup&) const = default;
};
// DeleteStartupPath: the key alone, only when it has no subkeys.
struct RemoveStartupKey {
  RegRoot hive;
  std::string key;
  platform::RegView view = platform::RegView::Default;
  bool operator==(const RemoveStartupKey&) const = default;
};
// Opens existing keys only: a missing key or value is nothing to do.
struct DeleteValue {
  RegRoot root;
  std::string path;
  std::string name;
  platform::RegView view = platform::RegView::Default;
  bool operator==(const DeleteValue&) const = default;
};
struct DeleteKey {
  RegRoot root;
  std::string path;
  platform::RegView view = platform::RegView::Default;
  bool operator==(const DeleteKey&) const = default;
};
// A file, never a folder; a missing file is nothing to do.
struct RemoveFile {
  std::string path;
  bool operator==(const RemoveFile&) const = default;
};
// Every process of that image name is forced to end; the run does not wait for it,
// and taskkill failing to start is ignored.
struct StopProcess {
  std::string imageName;
  bool operator==(const StopProcess&) const = default;
};
// A program started in a window of its own, not awaited; a failure is ignored.
struct StartProgram {
  std::string path;
  bool operator==(const StartProgram&) const = default;
};
// The program's removal of itself: a batch file in ownFolder deletes
// ownFolder\programStem.exe once the process has let go of it.
struct RemoveOwnProgram {
  std::string ownFolder;
  std::string programStem;
  bool operator==(const RemoveOwnProgram&) const = default;
};
// The program and its configuration file stay where they are: they are not the copy
// an installation made (a setup package's, for one), so they are not ours to delete.
struct KeepOwnProgram {
  std::string programFile;
  std::string configurationFile;
  std::string installedName;  // the name an installation gives its copy
  bool operator==(const KeepOwnProgram&) const = default;
};
// When the series key has no subkeys left (decided when the step runs, after the
// product key is gone): the series Programs folder and the series folder go if no
// file is left in them, then the series key.
struct RemoveSeriesLeftovers {
  std::string seriesKeyPath;  // HKEY_LOCAL_MACHINE, 32-bit view
  std::string seriesProgramsFolder;
  std::string seriesFolder;
  bool operator==(const RemoveSeriesLeftovers&) const = default;
};

// ---------------------------------------------------------------- users not logged on

// The hive file of a user who is not logged on, mounted as HKEY_USERS\mountName for
// that user's steps (the backup and restore privileges enabled first). A hive that
// cannot be mounted is one entry of the notice; the user's steps then find nothing.
struct MountUserHive {
  std::string sid;
  std::string hiveFile;
  std::string mountName;
  bool operator==(const MountUserHive&) const = default;
};
// Taken off again once the user's steps are done, so that user can log on.
struct UnmountUserHive {
  std::string sid;
  std::string mountName;
  bool operator==(const UnmountUserHive&) const = default;
};

using Action = std::variant<std::monostate, CopyCommonItem, CopyFile, CopyFileIfMissing, CopyFolderContents,
                            RegisterControl,
                            RegisterFileType, CreateKey, WriteString, WriteDword, CreateFolder, CreateShortcut,
                            AddProfileFolder, AddStartup, RemovePath, RemoveProfileFolder, RemoveMenuGroup,
                            RemoveStartupKey, DeleteValue, DeleteKey, RemoveSeriesLeftovers, RemoveFile,
                            RemoveOwnProgram, KeepOwnProgram, StopProcess, StartProgram, MountUserHive,
                            UnmountUserHive>;

// What the page shows changes first, then the action runs, then the page may yield.
struct Step {
  std::optional<int> progress;        // 0..100
  std::optional<std::string> heading;
  std::optional<std::string> status;
  std::optional<bool> animation;      // the uninstaller's moving bar, on or off
  Action action;
  bool yield = false;
  // The part of the work this step begins (the common steps, one version's steps): the
  // failure of a step counts against the part begun last.
  std::optional<int> beginsPart;
  // The parts that must have had no failure for this step to run; else it is skipped,
  // and logged. A version's install marker needs the common part and its own, so that
  // a version not installed whole is offered again by the next run.
  std::vector<int> needsCleanParts;
  bool operator==(const Step&) const = default;
};

using Plan = std::vector<Step>;

// A step that shows progress and, when given, a status, then yields.
Step ShowStep(std::optional<int> progress, const std::string& status = {});
// A step that runs one action, yielding afterwards when asked.
Step ActionStep(Action action, bool yield = false);

// Every page heading stands right of the header band's picture by leading blanks, as
// each page was drawn: 62 for most, including the progress headings a plan shows.
inline constexpr int kHeadingBlanks = 62;
std::string HeadingText(const std::string& text, int blanks = kHeadingBlanks);

}  // namespace qlx::engine

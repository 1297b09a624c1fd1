#pragma once
// A file type under HKEY_CLASSES_ROOT: the extension points at the type, whose verb
// "read" opens the file in Notepad.
#include <string>
#include <vector>

#include "foundation/registry_ops.h"

namespace qlx {

struct FileTypeEntry {
  std::string extension;    // the key that points at the type, as a rule ".ext"
  std::string typeName;     // the key that describes the type
  std::string description;
  std::string icon;         // written unchanged as DefaultIcon
  std::string verbCaption;  // the caption of "read" in the context menu
};

// Writes the six default values; failures are not reported. Written without a view
// flag: file types are shared by both views on Windows, while Wine would hide a
// 32-bit-view write from the 64-bit shell.
void RegisterFileType(const std::string& windowsSystemFolder, const FileTypeEntry& entry);

// The same six writes, each saying what came of it (a key that could not be made is
// that write's failure), for the run's log.
struct FileTypeWrite {
  std::string keyPath;  // below HKEY_CLASSES_ROOT; the default value is written
  RegChange change;
};
std::vector<FileTypeWrite> RegisterFileTypeReported(const std::string& windowsSystemFolder, const FileTypeEntry& entry);

// The command of the verb "read": Notepad from the Windows system folder.
std::string NotepadCommand(const std::string& windowsSystemFolder);

}  // namespace qlx

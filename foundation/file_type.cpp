/*
 * Registers a file type by writing the default values of a small tree of class keys, creating each
 * key before its value.
 */
#include "foundation/file_type.h"

#include "foundation/registry_ops.h"

namespace qlx {

namespace {

// An empty view is the process's own view, the one RegSetValue would use.
constexpr char kNoView[] = "";

void WriteDefault(const std::string& keyPath, const std::string& text) {
  CreateKey(RegRoot::ClassesRoot, keyPath, kNoView);
  SetStringValue(RegRoot::ClassesRoot, keyPath, "", text, kNoView);
}

}  // namespace

std::string NotepadCommand(const std::string& windowsSystemFolder) {
  // The shell puts the file's path in place of %1; the quotes keep a path with blanks one
  // argument.
  return windowsSystemFolder + "\\\\notepad.exe   \"%1\"";
}

void RegisterFileType(const std::string& windowsSystemFolder, const FileTypeEntry& entry) {
  const std::string& type = entry.typeName;
  WriteDefault(entry.extension, type);
  WriteDefault(type, entry.description);
  WriteDefault(type + "\\DefaultIcon", entry.icon);
  // The default value of Shell names the default verb, so it has to match the subkey below.
  WriteDefault(type + "\\Shell", "read");
  WriteDefault(type + "\\Shell\\read", entry.verbCaption);
  WriteDefault(type + "\\Shell\\read\\Command", NotepadCommand(windowsSystemFolder));
}

}  // namespace qlx

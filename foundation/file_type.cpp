#include "foundation/file_type.h"

#include "foundation/registry_ops.h"

namespace qlx {

namespace {

// An empty view is the process's own view, the one RegSetValue would use.
constexpr char kNoView[] = "";

FileTypeWrite WriteDefault(const std::string& keyPath, const std::string& text) {
  const RegView view = ViewFromText(kNoView);
  const RegChange made = CreateKeyChecked(RegRoot::ClassesRoot, keyPath, view);
  if (made.kind == RegChange::Failed) return {keyPath, made};
  return {keyPath, SetStringValueChecked(RegRoot::ClassesRoot, keyPath, "", text, view)};
}

}  // namespace

std::string NotepadCommand(const std::string& windowsSystemFolder) {
  // The shell puts the file's path in place of %1; the quotes keep a path with blanks one
  // argument.
  return windowsSystemFolder + "\\\\notepad.exe   \"%1\"";
}

std::vector<FileTypeWrite> RegisterFileTypeReported(const std::string& windowsSystemFolder, const FileTypeEntry& entry) {
  const std::string& type = entry.typeName;
  return {WriteDefault(entry.extension, type),
          WriteDefault(type, entry.description),
          WriteDefault(type + "\\DefaultIcon", entry.icon),
          WriteDefault(type + "\\Shell", "read"),
          WriteDefault(type + "\\Shell\\read", entry.verbCaption),
          WriteDefault(type + "\\Shell\\read\\Command", NotepadCommand(windowsSystemFolder))};
}

void RegisterFileType(const std::string& windowsSystemFolder, const FileTypeEntry& entry) {
  RegisterFileTypeReported(windowsSystemFolder, entry);
}

}  // namespace qlx

#pragma once
// Shell artefacts: shortcut files (.lnk).
#include <optional>
#include <string>

namespace qlx::platform {

struct ShortcutIcon {
  std::string path;
  int index = 0;
  std::string indexOutOfRange;  // an index written beyond int, replaced by 0; else empty
};

// An icon location as the shell object takes it: "file,index", or a file alone (index 0).
// An index too large for an int is taken as 0 rather than ending the installation.
ShortcutIcon ParseIconLocation(const std::string& location);

// Saves folder\name.lnk pointing at target, with the icon location when it is not
// empty (else the target's own icon). The folder must exist. Gives nothing when the
// file was saved, else the description of what failed.
std::optional<std::string> SaveShortcut(const std::string& folder, const std::string& name, const std::string& target,
                                        const std::string& iconLocation);

struct ShortcutFile {
  std::string target;
  ShortcutIcon icon;  // empty path: none was set
};
// Reads back a shortcut file; nothing when it cannot be loaded.
std::optional<ShortcutFile> ReadShortcut(const std::string& path);

}  // namespace qlx::platform

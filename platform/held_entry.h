#pragma once
// Files and folders held open while a tree is removed or written into. Each is opened
// as itself (a link as the link, never what it points to); a held folder cannot be
// renamed, removed or replaced by anyone else while it is held, so a child opened below
// it is really inside it; and what is done through a held entry is done to the object
// that was opened, whatever its name has come to mean since. A failed call leaves its
// reason for LastErrorCode (platform/system_error.h).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace qlx::platform {

// A link: a junction, symbolic link or mount point (see DirEntry::isLink).
enum class EntryKind { File, Folder, Link };

// Removal asks for the right to delete as well; writing only holds the folders.
enum class OpenFor { Writing, Removal };

class HeldEntry {
 public:
  struct Hold;  // each platform's own

  HeldEntry();
  explicit HeldEntry(std::unique_ptr<Hold> hold);
  HeldEntry(HeldEntry&& other) noexcept;
  HeldEntry& operator=(HeldEntry&& other) noexcept;
  ~HeldEntry();

  explicit operator bool() const { return hold_ != nullptr; }
  Hold& hold() const { return *hold_; }
  void Close();

 private:
  std::unique_ptr<Hold> hold_;
};

// The file, folder or link at path, the last level not followed. Empty when it cannot
// be opened (2 or 3 when nothing is there).
HeldEntry OpenAsItself(const std::string& path, OpenFor use);
// The entry called name directly inside the held folder, opened as itself.
HeldEntry OpenChildAsItself(const HeldEntry& folder, const std::string& name, OpenFor use);

// Told from the opened object. Wine opens what a unix link points to and names the link
// only in its folder's listing and in IsLink: callers count a link seen there as one.
EntryKind KindOf(const HeldEntry& entry);
// The path the entry was opened at: its parent's path and its name.
const std::string& PathOf(const HeldEntry& entry);
// Where the opened object really is, links above it followed, as
// GetFinalPathNameByHandleW gives it without its prefix; nullopt when it cannot be told.
std::optional<std::string> FinalPathOf(const HeldEntry& entry);

// What is in the held folder, as ListDirectory gives it.
std::optional<std::vector<DirEntry>> ListHeldFolder(const HeldEntry& folder);

// Deletes the opened object itself (a link as the link; a folder only when empty) and
// closes the entry; on failure the entry stays open. Read-only files are deleted too.
bool DeleteHeld(HeldEntry& entry);

// Deletes the file called name directly inside the held folder, a link of that name as
// the link, in one open: for the many files of a listed folder. Whatever it cannot
// delete so (a read-only file, a folder or folder link put there since) it leaves for
// OpenChildAsItself and DeleteHeld, and gives false.
bool DeleteFileInHeld(const HeldEntry& folder, const std::string& name);

}  // namespace qlx::platform

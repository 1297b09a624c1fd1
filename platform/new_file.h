#pragma once
// A file this program makes for itself and then only adds to, such as a log. It is made
// under a name that was free, so nothing someone else put there (a file, a link) is ever
// opened, and it is written through the handle it was made with, never by its name again.
#include <memory>
#include <optional>
#include <string>

namespace qlx::platform {

class NewFile {
 public:
  // nullopt, with the reason for LastErrorCode, when anything has the name already (a
  // file, a folder, a link, even one that points nowhere) or the file cannot be made.
  // Others may read it while it is open; nobody may write, rename or delete it.
  static std::optional<NewFile> Create(const std::string& path);

  NewFile(NewFile&& other) noexcept;
  NewFile& operator=(NewFile&& other) noexcept;
  ~NewFile();

  // Adds bytes at the end; they have reached the system when it returns, so a program
  // that ends abruptly keeps them.
  bool Append(const std::string& bytes);

 private:
  struct Handle;
  explicit NewFile(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
};

// Removes the plain file at path, opened without following a link. False, and nothing
// removed, when path names a link, a folder or nothing, or the file cannot be removed.
bool DeletePlainFile(const std::string& path);

}  // namespace qlx::platform

#pragma once
// The file system as the programs see it: Windows paths in UTF-8 ("C:\\Dir\\file"),
// compared without letter case. A failed call leaves its reason for LastErrorCode
// (platform/system_error.h).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qlx::platform {

struct FileStamp {
  uint64_t size = 0;
  uint64_t lastWrite = 0;  // opaque, changes when the file is written
  bool operator==(const FileStamp& o) const { return size == o.size && lastWrite == o.lastWrite; }
  bool operator!=(const FileStamp& o) const { return !(*this == o); }
};

struct DirEntry {
  std::string name;
  bool isDirectory = false;  // for a link: a link to a folder (a junction, a mount point)
  uint64_t size = 0;
  // A junction, symbolic link or mount point: removing it removes the link alone, and
  // what it points to belongs to someone else.
  bool isLink = false;
};

bool PathExists(const std::string& path);  // a folder or a file
bool IsDirectory(const std::string& path);
// The path itself is a link (see DirEntry::isLink), whatever it points to.
bool IsLink(const std::string& path);
std::optional<FileStamp> StatFile(const std::string& path);
std::optional<std::string> ReadFileBytes(const std::string& path);
// Replaces the file; when the write fails the old file stays as it was.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
// Adds bytes at the end of the file, creating it when missing; the bytes have reached
// the system when it returns, so a program that ends abruptly keeps them.
bool AppendFileBytes(const std::string& path, const std::string& bytes);
bool CreateDirectoryOne(const std::string& path);                        // one level only
// Without "." and "..", sorted by name without letter case on every file system.
std::optional<std::vector<DirEntry>> ListDirectory(const std::string& path);
bool CopyFileOver(const std::string& from, const std::string& to);  // overwrite allowed
// Makes to as a copy of from; fails (80) when anything has that name, a link too,
// which is then neither followed nor written through.
bool CopyFileNew(const std::string& from, const std::string& to);
bool DeleteFileAt(const std::string& path);
// Gives the file or folder at from the name to; fails (183) when anything has that
// name, a link too, which is left as it is.
bool RenameEntry(const std::string& from, const std::string& to);
bool RemoveEmptyDirectory(const std::string& path);
// A read-only file is neither replaced nor deleted until the attribute is cleared.
bool SetFileReadOnly(const std::string& path, bool readOnly);
// Free bytes for the caller on the drive holding path (which need not exist yet);
// nullopt when it cannot be told.
std::optional<uint64_t> FreeBytes(const std::string& path);

// The running program's own file, full path.
std::string ProgramFilePath();

}  // namespace qlx::platform

// The file system through kernel32's wide functions.
#include <windows.h>

#include <algorithm>

#include "platform/file_system.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

namespace {

uint64_t Combine(DWORD high, DWORD low) { return (static_cast<uint64_t>(high) << 32) | low; }

bool WriteAll(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

bool WriteNewFile(const std::wstring& path, const std::string& bytes) {
  UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
}

// The folder above path ("C:\a\b" -> "C:\a", "C:\a" -> "C:\"), or "" at the top.
std::string ParentFolder(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 3 && (trimmed.back() == '\\' || trimmed.back() == '/')) trimmed.pop_back();
  const size_t slash = trimmed.find_last_of("\\/");
  if (slash == std::string::npos || trimmed.size() <= 3) return "";
  return slash == 2 ? trimmed.substr(0, 3) : trimmed.substr(0, slash);
}

// Junctions, symbolic links and mount points name another place. Any other reparse
// point (a deduplicated or cloud file) is the file itself. Wine reports its links
// without a tag: those count as links too, so nothing behind them is ever walked.
bool IsLinkEntry(const WIN32_FIND_DATAW& found) {
  if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
  return found.dwReserved0 == 0 || IsReparseTagNameSurrogate(found.dwReserved0);
}

}  // namespace

bool PathExists(const std::string& path) { return GetFileAttributesW(ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

bool IsDirectory(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The search for the name alone gives the entry itself, with its reparse tag.
bool IsLink(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 3 && (trimmed.back() == '\\' || trimmed.back() == '/')) trimmed.pop_back();
  WIN32_FIND_DATAW found;
  FindHandle search(FindFirstFileW(ToWide(trimmed).c_str(), &found));
  return search && IsLinkEntry(found);
}

std::optional<FileStamp> StatFile(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(ToWide(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
  return FileStamp{Combine(data.nFileSizeHigh, data.nFileSizeLow),
                   Combine(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime)};
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  UniqueHandle file(CreateFileW(ToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.get(), &size)) return std::nullopt;
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    if (!ReadFile(file.get(), bytes.data() + done, chunk, &read, nullptr)) return std::nullopt;
    if (read == 0) break;
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

// Written beside the target and moved over it, so a full disk or a failed write never
// leaves a half-written file in place of the old one.
bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  const std::wstring target = ToWide(path);
  const std::wstring temporary = target + L".qlx-new";
  if (!WriteNewFile(temporary, bytes) ||
      !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temporary.c_str());
    return false;
  }
  return true;
}

bool AppendFileBytes(const std::string& path, const std::string& bytes) {
  UniqueHandle file(CreateFileW(ToWide(path).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && WriteAll(file.get(), bytes);
}

bool CreateDirectoryOne(const std::string& path) { return CreateDirectoryW(ToWide(path).c_str(), nullptr); }

std::optional<std::vector<DirEntry>> ListDirectory(const std::string& path) {
  if (!IsDirectory(path)) return std::nullopt;
  std::string pattern = path;
  if (pattern.empty() || (pattern.back() != '\\' && pattern.back() != '/')) pattern += '\\';
  pattern += '*';
  WIN32_FIND_DATAW found;
  FindHandle search(FindFirstFileW(ToWide(pattern).c_str(), &found));
  std::vector<DirEntry> entries;
  if (!search) {
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return entries;  // an empty drive root
    return std::nullopt;
  }
  do {
    const std::string name = FromWide(found.cFileName, wcslen(found.cFileName));
    if (name == "." || name == "..") continue;
    const bool isDirectory = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    const bool isLink = IsLinkEntry(found);
    const uint64_t size = isDirectory || isLink ? 0 : Combine(found.nFileSizeHigh, found.nFileSizeLow);
    entries.push_back({name, isDirectory, size, isLink});
  } while (FindNextFileW(search.get(), &found));
  // Listing order differs between file systems; callers get one order everywhere.
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return AsciiUpper(a.name) < AsciiUpper(b.name); });
  return entries;
}

bool CopyFileOver(const std::string& from, const std::string& to) {
  return CopyFileW(ToWide(from).c_str(), ToWide(to).c_str(), FALSE);
}

bool CopyFileNew(const std::string& from, const std::string& to) {
  return CopyFileW(ToWide(from).c_str(), ToWide(to).c_str(), TRUE);
}

bool DeleteFileAt(const std::string& path) { return DeleteFileW(ToWide(path).c_str()); }

bool RenameEntry(const std::string& from, const std::string& to) {
  return MoveFileExW(ToWide(from).c_str(), ToWide(to).c_str(), 0);
}

bool RemoveEmptyDirectory(const std::string& path) { return RemoveDirectoryW(ToWide(path).c_str()); }

bool SetFileReadOnly(const std::string& path, bool readOnly) {
  const std::wstring wide = ToWide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return true;
  const DWORD wanted = readOnly ? attributes | FILE_ATTRIBUTE_READONLY : attributes & ~FILE_ATTRIBUTE_READONLY;
  return wanted == attributes || SetFileAttributesW(wide.c_str(), wanted ? wanted : FILE_ATTRIBUTE_NORMAL);
}

// A folder that does not exist yet (an install folder still to be made) is measured on
// the nearest folder above it that does.
std::optional<uint64_t> FreeBytes(const std::string& path) {
  for (std::string folder = path; !folder.empty(); folder = ParentFolder(folder)) {
    if (!IsDirectory(folder)) continue;
    std::string directory = folder;
    if (directory.back() != '\\') directory += '\\';
    ULARGE_INTEGER available;
    if (!GetDiskFreeSpaceExW(ToWide(directory).c_str(), &available, nullptr, nullptr)) return std::nullopt;
    return available.QuadPart;
  }
  return std::nullopt;
}

std::string ProgramFilePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  while (true) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return "";
    if (length < buffer.size()) return FromWide(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace qlx::platform

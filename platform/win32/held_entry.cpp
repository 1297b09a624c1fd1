// Held entries as kernel32 file handles opened with FILE_FLAG_OPEN_REPARSE_POINT, each
// level shared for reading and writing but not for deletion: while a folder is held,
// nobody can rename, remove or replace it, nor any folder above it, so the path text
// below it names what is inside it.
#include <windows.h>

#include <algorithm>

#include "platform/canonical_path.h"
#include "platform/held_entry.h"
#include "platform/text.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

struct HeldEntry::Hold {
  UniqueHandle handle;
  std::string path;
  std::optional<EntryKind> kind;  // asked once
};

HeldEntry::HeldEntry() = default;
HeldEntry::HeldEntry(std::unique_ptr<Hold> hold) : hold_(std::move(hold)) {}
HeldEntry::HeldEntry(HeldEntry&& other) noexcept = default;
HeldEntry& HeldEntry::operator=(HeldEntry&& other) noexcept = default;
HeldEntry::~HeldEntry() = default;
void HeldEntry::Close() { hold_.reset(); }

namespace {

constexpr DWORD kSharedButNotForDeletion = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr DWORD kAsItself = FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS;

DWORD AccessFor(OpenFor use) {
  const DWORD look = FILE_READ_ATTRIBUTES | FILE_LIST_DIRECTORY | SYNCHRONIZE;
  return use == OpenFor::Removal ? look | DELETE | FILE_WRITE_ATTRIBUTES : look;
}

// Junctions, symbolic links and mount points name another place; any other reparse
// point (a deduplicated or cloud file) is the file itself.
bool IsLinkTag(DWORD attributes, DWORD tag) {
  return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) && (tag == 0 || IsReparseTagNameSurrogate(tag));
}

std::optional<FILE_ATTRIBUTE_TAG_INFO> AttributesOf(HANDLE handle) {
  FILE_ATTRIBUTE_TAG_INFO info{};
  if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof info)) return std::nullopt;
  return info;
}

HeldEntry Held(UniqueHandle handle, std::string path) {
  if (!handle) return {};
  auto hold = std::make_unique<HeldEntry::Hold>();
  hold->handle = std::move(handle);
  hold->path = std::move(path);
  return HeldEntry(std::move(hold));
}

// Told from the object itself, and only when asked: a file about to be deleted as
// itself needs no look.
EntryKind KindOfObject(HANDLE handle) {
  const auto info = AttributesOf(handle);
  if (!info || IsLinkTag(info->FileAttributes, info->ReparseTag)) return EntryKind::Link;
  return (info->FileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::Folder : EntryKind::File;
}

UniqueHandle OpenHandle(const std::string& path, OpenFor use) {
  return UniqueHandle(CreateFileW(ToWide(path).c_str(), AccessFor(use), kSharedButNotForDeletion, nullptr,
                                  OPEN_EXISTING, kAsItself, nullptr));
}

bool MarkForDeletion(HANDLE handle) {
  FILE_DISPOSITION_INFO disposition{TRUE};
  return SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
}

// A read-only file refuses deletion with "access denied": only then is the attribute
// cleared, so the usual file costs one call.
bool ClearReadOnly(HANDLE handle) {
  FILE_BASIC_INFO basic{};
  if (!GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic)) return false;
  if (!(basic.FileAttributes & FILE_ATTRIBUTE_READONLY)) return false;
  basic.FileAttributes &= ~FILE_ATTRIBUTE_READONLY;
  if (basic.FileAttributes == 0) basic.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(handle, FileBasicInfo, &basic, sizeof basic);
}

// A reparse point's record carries its tag where other records carry the size of
// their extended attributes.
void AddRecords(const BYTE* record, std::vector<DirEntry>& entries) {
  while (true) {
    const auto& info = *reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(record);
    const std::string name = FromWide(info.FileName, info.FileNameLength / sizeof(wchar_t));
    if (name != "." && name != "..") {
      const bool isDirectory = info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY;
      const bool isLink = IsLinkTag(info.FileAttributes, info.EaSize);
      const uint64_t size = isDirectory || isLink ? 0 : static_cast<uint64_t>(info.EndOfFile.QuadPart);
      entries.push_back({name, isDirectory, size, isLink});
    }
    if (info.NextEntryOffset == 0) return;
    record += info.NextEntryOffset;
  }
}

std::string ChildPath(const HeldEntry& folder, const std::string& name) {
  std::string path = folder.hold().path;
  if (path.back() != '\\') path += '\\';
  return path + name;
}

}  // namespace

HeldEntry OpenAsItself(const std::string& path, OpenFor use) { return Held(OpenHandle(path, use), path); }

HeldEntry OpenChildAsItself(const HeldEntry& folder, const std::string& name, OpenFor use) {
  std::string path = ChildPath(folder, name);
  return Held(OpenHandle(path, use), path);
}

// Without backup semantics a folder does not open, and a read-only file does not open
// to be deleted on close: both are left to the caller. What opens is the file or file
// link itself, gone when this one handle closes, as DeleteFileW's own open does it.
bool DeleteFileInHeld(const HeldEntry& folder, const std::string& name) {
  UniqueHandle file(CreateFileW(ToWide(ChildPath(folder, name)).c_str(), DELETE, kSharedButNotForDeletion, nullptr,
                                OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  return static_cast<bool>(file);
}

EntryKind KindOf(const HeldEntry& entry) {
  auto& hold = entry.hold();
  if (!hold.kind) hold.kind = KindOfObject(hold.handle.get());
  return *hold.kind;
}

const std::string& PathOf(const HeldEntry& entry) { return entry.hold().path; }

std::optional<std::string> FinalPathOf(const HeldEntry& entry) {
  std::wstring buffer(MAX_PATH, L'\0');
  for (int tries = 0; tries < 3; ++tries) {
    const DWORD length = GetFinalPathNameByHandleW(entry.hold().handle.get(), buffer.data(),
                                                   static_cast<DWORD>(buffer.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return std::nullopt;
    if (length < buffer.size()) return WithoutPathPrefix(FromWide(buffer.data(), length));
    buffer.resize(length);
  }
  return std::nullopt;
}

// Read through the handle itself: a search by name would open the folder once more,
// which its own hold (deletion asked for, not shared) refuses.
std::optional<std::vector<DirEntry>> ListHeldFolder(const HeldEntry& folder) {
  std::vector<uint64_t> buffer(8192);  // 64 KB, aligned as the records need
  std::vector<DirEntry> entries;
  for (auto kind = FileIdBothDirectoryRestartInfo;; kind = FileIdBothDirectoryInfo) {
    if (!GetFileInformationByHandleEx(folder.hold().handle.get(), kind, buffer.data(),
                                      static_cast<DWORD>(buffer.size() * sizeof buffer[0]))) {
      if (GetLastError() == ERROR_NO_MORE_FILES) break;
      return std::nullopt;
    }
    AddRecords(reinterpret_cast<const BYTE*>(buffer.data()), entries);
  }
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return AsciiUpper(a.name) < AsciiUpper(b.name); });
  return entries;
}

bool DeleteHeld(HeldEntry& entry) {
  const HANDLE handle = entry.hold().handle.get();
  if (!MarkForDeletion(handle)) {
    const DWORD error = GetLastError();
    if (error != ERROR_ACCESS_DENIED || !ClearReadOnly(handle) || !MarkForDeletion(handle)) {
      SetLastError(error);
      return false;
    }
  }
  entry.Close();  // the object goes when its last handle closes
  return true;
}

}  // namespace qlx::platform

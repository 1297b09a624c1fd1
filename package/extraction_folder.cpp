#include "package/extraction_folder.h"

#include <sddl.h>

#include "package/system_folders.h"

namespace qlx::package {

namespace {

// Owner Administrators; full control for Administrators and SYSTEM, inherited by all
// below; nothing inherited from the Temp folder, where every user may create files.
constexpr wchar_t kAdministratorsOnly[] = L"O:BAD:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)";

WideText RandomName(const CryptoProvider& crypto) {
  BYTE bytes[16];
  if (!crypto.Random(bytes, sizeof bytes)) return L"";
  WideText name = L"qlx-";
  for (const BYTE byte : bytes) {
    name.Append(L"0123456789abcdef"[byte >> 4]);
    name.Append(L"0123456789abcdef"[byte & 15]);
  }
  return name;
}

bool CreateAdministratorsOnlyFolder(const WideText& path) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kAdministratorsOnly, SDDL_REVISION_1, &descriptor, nullptr)) {
    return false;
  }
  SECURITY_ATTRIBUTES attributes = {sizeof attributes, descriptor, FALSE};
  const BOOL created = CreateDirectoryW(path.c_str(), &attributes);
  const DWORD error = GetLastError();
  LocalFree(descriptor);
  SetLastError(error);
  return created;
}

// The folder where its name says, a folder and no link: a link above it (the Temp
// folder made a junction) would show in the final path.
bool IsPlainFolderAt(HANDLE folder, const WideText& path) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(folder, &information)) return false;
  if (!(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return false;
  }
  wchar_t final[MAX_PATH + 8];
  const DWORD length = GetFinalPathNameByHandleW(folder, final, MAX_PATH + 8, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (length == 0 || length >= MAX_PATH + 8) return false;
  const WideText expected = WideText(L"\\\\?\\") + path;
  return CompareStringOrdinal(final, int(length), expected.c_str(), int(expected.Size()), TRUE) == CSTR_EQUAL;
}

// What is still in use (a file a started program holds open) goes at the next restart.
void RemoveLater(const WideText& path, BOOL removed) {
  if (!removed) MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

}  // namespace

ExtractionFolder::ExtractionFolder(const CryptoProvider& crypto) {
  if (!Create(crypto)) error_ = GetLastError() ? GetLastError() : ERROR_ACCESS_DENIED;
}

bool ExtractionFolder::Create(const CryptoProvider& crypto) {
  const WideText windows = WindowsFolder();
  const WideText name = RandomName(crypto);
  if (windows.Empty() || name.Empty()) return false;
  const WideText path = windows + L"\\Temp\\" + name;
  if (!CreateAdministratorsOnlyFolder(path)) return false;
  path_ = path;
  // Without FILE_SHARE_DELETE: nobody renames it away and puts another in its place.
  handle_.reset(CreateFileW(path.c_str(), FILE_LIST_DIRECTORY | SYNCHRONIZE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (handle_ && IsPlainFolderAt(handle_.get(), path)) return true;
  handle_.reset();
  SetLastError(ERROR_CANT_ACCESS_FILE);
  return false;
}

ExtractionFolder::~ExtractionFolder() {
  if (path_.Empty()) return;
  handle_.reset();
  RemoveTree(path_);
}

void RemoveTree(const WideText& folder) {
  WIN32_FIND_DATAW found;
  platform::FindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &found));
  for (bool more = bool(search); more; more = FindNextFileW(search.get(), &found)) {
    const WideText name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const WideText path = folder + L"\\" + name;
    const DWORD attributes = found.dwFileAttributes;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
      RemoveTree(path);
    } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
      RemoveLater(path, RemoveDirectoryW(path.c_str()));  // the link, not what it leads to
    } else {
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      RemoveLater(path, DeleteFileW(path.c_str()));
    }
  }
  search.reset();
  RemoveLater(folder, RemoveDirectoryW(folder.c_str()));
}

}  // namespace qlx::package

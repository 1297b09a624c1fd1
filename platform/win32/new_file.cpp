// New files through CreateFileW with CREATE_NEW, and the removal of a plain file
// through its handle (FILE_DISPOSITION_INFO), neither following a reparse point.
#include <windows.h>

#include <algorithm>

#include "platform/new_file.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

struct NewFile::Handle {
  UniqueHandle file;
};

NewFile::NewFile(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
NewFile::NewFile(NewFile&& other) noexcept = default;
NewFile& NewFile::operator=(NewFile&& other) noexcept = default;
NewFile::~NewFile() = default;

std::optional<NewFile> NewFile::Create(const std::string& path) {
  // CREATE_NEW fails on any name that exists, a dangling link included; append-only
  // access keeps every write at the end.
  UniqueHandle file(CreateFileW(ToWide(path).c_str(), FILE_APPEND_DATA | SYNCHRONIZE, FILE_SHARE_READ, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file) return std::nullopt;
  return NewFile(std::make_unique<Handle>(Handle{std::move(file)}));
}

bool NewFile::Append(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(handle_->file.get(), bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

bool DeletePlainFile(const std::string& path) {
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open at all.
  UniqueHandle file(CreateFileW(ToWide(path).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file) return false;
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(file.get(), &information)) return false;
  if (information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  FILE_DISPOSITION_INFO disposition{TRUE};
  return SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace qlx::platform

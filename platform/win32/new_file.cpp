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

namespace {

// The text a call writes into a buffer it says is too small by asking for more.
template <class Call>
std::wstring GrowingText(Call call) {
  std::wstring text(MAX_PATH, L'\0');
  DWORD length = call(text.data(), static_cast<DWORD>(text.size()));
  if (length >= text.size()) {
    text.resize(length);
    length = call(text.data(), static_cast<DWORD>(text.size()));
  }
  text.resize(length < text.size() ? length : 0);
  return text;
}

std::wstring FullPath(const std::wstring& path) {
  return GrowingText([&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
}

// Without the "\\?\" prefix; a share's as "\\server\share".
std::wstring FinalPath(HANDLE file) {
  std::wstring final = GrowingText(
      [&](wchar_t* buffer, DWORD size) { return GetFinalPathNameByHandleW(file, buffer, size, VOLUME_NAME_DOS); });
  constexpr wchar_t kPrefix[] = L"\\\\?\\";
  constexpr wchar_t kSharePrefix[] = L"\\\\?\\UNC\\";
  if (final.rfind(kSharePrefix, 0) == 0) return L"\\" + final.substr(7);
  if (final.rfind(kPrefix, 0) == 0) final.erase(0, 4);
  return final;
}

// What was opened is the file of that name itself: no link at the name or above it led
// elsewhere. Wine opens the target of a link to a file without saying it is a link, but
// names the target as the final path.
bool OpenedWhereNamed(HANDLE file, const std::wstring& path) {
  const std::wstring full = FullPath(path);
  const std::wstring final = FinalPath(file);
  return !full.empty() && !final.empty() &&
         CompareStringOrdinal(full.c_str(), static_cast<int>(full.size()), final.c_str(), static_cast<int>(final.size()),
                              TRUE) == CSTR_EQUAL;
}

}  // namespace

bool DeletePlainFile(const std::string& path) {
  const std::wstring name = ToWide(path);
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open at all.
  UniqueHandle file(CreateFileW(name.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file) return false;
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(file.get(), &information)) return false;
  if ((information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) ||
      !OpenedWhereNamed(file.get(), name)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  FILE_DISPOSITION_INFO disposition{TRUE};
  return SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace qlx::platform

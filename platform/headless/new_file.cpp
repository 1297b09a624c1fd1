// New files of the in-memory machine. No other process shares it, so what a handle
// would hold on Windows is the file's name: nothing can take the name from under it.
#include "platform/file_system.h"
#include "platform/headless/last_error.h"
#include "platform/new_file.h"

namespace qlx::platform {

struct NewFile::Handle {
  std::string path;
};

NewFile::NewFile(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
NewFile::NewFile(NewFile&& other) noexcept = default;
NewFile& NewFile::operator=(NewFile&& other) noexcept = default;
NewFile::~NewFile() = default;

std::optional<NewFile> NewFile::Create(const std::string& path) {
  if (PathExists(path) || IsLink(path)) {
    headless::SetLastErrorCode(headless::kErrorFileExists);
    return std::nullopt;
  }
  if (!AppendFileBytes(path, "")) return std::nullopt;
  return NewFile(std::make_unique<Handle>(Handle{path}));
}

bool NewFile::Append(const std::string& bytes) { return AppendFileBytes(handle_->path, bytes); }

bool DeletePlainFile(const std::string& path) {
  if (IsLink(path) || IsDirectory(path)) return headless::Fail(headless::kErrorAccessDenied);
  return DeleteFileAt(path);
}

}  // namespace qlx::platform

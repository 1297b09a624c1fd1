#include "platform/single_instance.h"

#include <windows.h>

#include "platform/text.h"

namespace qlx::platform {

namespace {

// Kernel object names may hold no backslash past the namespace prefix; a program
// file name has none, and upper case makes the name independent of how it was typed.
std::wstring MarkerName(const std::string& name) {
  const std::u16string wide = Utf8ToUtf16("Local\\QlxSingleInstance." + AsciiUpper(name));
  return std::wstring(wide.begin(), wide.end());
}

}  // namespace

SingleInstance::SingleInstance(const std::string& name) : name_(name) {
  handle_ = CreateMutexW(nullptr, FALSE, MarkerName(name).c_str());
  anotherCopyRunning_ = handle_ != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
}

SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : handle_(other.handle_), name_(std::move(other.name_)), anotherCopyRunning_(other.anotherCopyRunning_) {
  other.handle_ = nullptr;
}

SingleInstance::~SingleInstance() {
  if (handle_ != nullptr) CloseHandle(handle_);
}

}  // namespace qlx::platform

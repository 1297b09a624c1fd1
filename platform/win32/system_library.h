#pragma once
// A library that is no KnownDLL, loaded by its full path in the system folder and with
// its own dependencies searched there, so that no file of the same name lying beside
// the program is taken for it; and the functions found in it.
#include <windows.h>

#include <string>

#include "platform/unique_resource.h"

namespace qlx::platform {

namespace library_detail {
inline void UnloadModule(HMODULE module) { FreeLibrary(module); }
}  // namespace library_detail

class SystemLibrary {
 public:
  explicit SystemLibrary(const wchar_t* fileName) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    const std::wstring path = std::wstring(folder, length) + L"\\" + fileName;
    module_.reset(LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
  }

  // Null when the library or the function is missing.
  template <class Function>
  Function* Find(const char* name) const {
    if (!module_) return nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module_.get(), name)));
  }

 private:
  UniqueResource<HMODULE, library_detail::UnloadModule> module_;
};

}  // namespace qlx::platform

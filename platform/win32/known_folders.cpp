// The shell's own list of known folders (IKnownFolderManager), so that a folder Windows
// adds in a later version is known without a table of ours.
#include "platform/known_folders.h"

#include <windows.h>
#include <shlobj.h>
#include <wrl/client.h>

#include <cwchar>
#include <memory>

#include "platform/win32/com_apartment.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

namespace {

using Microsoft::WRL::ComPtr;

struct TaskMemoryDeleter {
  void operator()(void* memory) const { CoTaskMemFree(memory); }
};
template <class T>
using TaskMemory = std::unique_ptr<T, TaskMemoryDeleter>;

void AddPath(std::vector<std::string>& paths, REFKNOWNFOLDERID id) {
  wchar_t* raw = nullptr;
  // Asked not to check the folder: one not made yet is named all the same. The path
  // comes back allocated even on failure.
  const HRESULT result = SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &raw);
  const TaskMemory<wchar_t> path(raw);
  if (SUCCEEDED(result) && path && path.get()[0] != L'\0') paths.push_back(FromWide(path.get(), wcslen(path.get())));
}

}  // namespace

std::vector<std::string> KnownFolderPaths() {
  ComApartment apartment;
  if (!apartment.usable()) return {};
  ComPtr<IKnownFolderManager> manager;
  if (FAILED(CoCreateInstance(CLSID_KnownFolderManager, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&manager)))) {
    return {};
  }
  KNOWNFOLDERID* rawIds = nullptr;
  UINT count = 0;
  if (FAILED(manager->GetFolderIds(&rawIds, &count)) || !rawIds) return {};
  const TaskMemory<KNOWNFOLDERID> ids(rawIds);
  std::vector<std::string> paths;
  for (UINT i = 0; i < count; ++i) AddPath(paths, ids.get()[i]);
  return paths;
}

}  // namespace qlx::platform

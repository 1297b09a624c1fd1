// DllRegisterServer / DllUnregisterServer: the class's keys under HKEY_CLASSES_ROOT.
#include <windows.h>
#include <olectl.h>

#include <string>

#include "samples/xpbutton/xpbutton_class.h"

namespace {

// Move-only owner of an open registry key.
class Key {
 public:
  // Creates missing levels of the path or opens an existing key; a failure leaves the handle null,
  // which Set reports as false.
  explicit Key(const std::wstring& path) {
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key_, nullptr) !=
        ERROR_SUCCESS) {
      key_ = nullptr;
    }
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  ~Key() {
    if (key_ != nullptr) RegCloseKey(key_);
  }

  bool Set(const wchar_t* name, const std::wstring& text) const {
    // RegSetValueExW counts bytes, terminating null included: "Apartment" has 9 characters, so (9
    // + 1) * 2 = 20.
    const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return key_ != nullptr &&
           RegSetValueExW(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes) ==
               ERROR_SUCCESS;
  }

 private:
  HKEY key_ = nullptr;
};

bool SetKeyText(const std::wstring& path, const wchar_t* name, const std::wstring& text) {
  // The temporary Key lives until the end of this statement, so the handle is closed after the
  // write. A null name sets the key's default value.
  return Key(path).Set(name, text);
}

std::wstring ThisModulePath() {
  HMODULE self = nullptr;
  // Looking up by an address inside this module finds the DLL, where a null name would give the
  // host program. The reference count is untouched, so no FreeLibrary is due.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&ThisModulePath), &self);
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
  // A path that does not fit comes back cut, with length MAX_PATH; it becomes empty, like a failed
  // call.
  return length == 0 || length >= MAX_PATH ? std::wstring() : std::wstring(path, length);
}

// A key already absent counts as removed, so unregistering twice succeeds.
bool DeleteTree(const std::wstring& path) {
  const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, path.c_str());
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

const std::wstring kClassKey = std::wstring(L"CLSID\\") + xpbutton::kClassId;

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
  const std::wstring modulePath = ThisModulePath();
  // The chain stops at the first failure, and without a module path nothing is written.
  const bool written = !modulePath.empty() && SetKeyText(kClassKey, nullptr, xpbutton::kClassName) &&
                       SetKeyText(kClassKey + L"\\InprocServer32", nullptr, modulePath) &&
                       SetKeyText(kClassKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment") &&
                       SetKeyText(kClassKey + L"\\ProgID", nullptr, xpbutton::kProgId) &&
                       SetKeyText(xpbutton::kProgId, nullptr, xpbutton::kClassName) &&
                       SetKeyText(std::wstring(xpbutton::kProgId) + L"\\CLSID", nullptr, xpbutton::kClassId);
  return written ? S_OK : SELFREG_E_CLASS;
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
  // The single & runs both deletions even when the first fails; && would skip the second.
  const bool removed = DeleteTree(kClassKey) & DeleteTree(xpbutton::kProgId);
  return removed ? S_OK : SELFREG_E_CLASS;
}

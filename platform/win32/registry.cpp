// The registry through advapi32's wide functions. The programs were 32-bit; a 64-bit
// build keeps their meaning of the default view by asking for the 32-bit view itself.
#include <windows.h>

#include "platform/registry.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

namespace {

constexpr bool kIs64BitBuild = sizeof(void*) == 8;
constexpr REGSAM kExplicitViewAccess = KEY_READ | KEY_WRITE | KEY_CREATE_LINK;  // 0x2003F
constexpr DWORD kMaxKeyNameLength = 255;

HKEY RootHandle(RegRoot root) {
  switch (root) {
    case RegRoot::ClassesRoot: return HKEY_CLASSES_ROOT;
    case RegRoot::CurrentUser: return HKEY_CURRENT_USER;
    case RegRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
    case RegRoot::Users: return HKEY_USERS;
  }
  return nullptr;
}

// File types live in HKEY_CLASSES_ROOT, which Windows 7 and later share between the
// views; a 32-bit program writes them there without redirection. Wine redirects the
// whole of Classes in the 32-bit view, so the 64-bit build asks for no view at all.
REGSAM ViewFlag(RegRoot root, RegView view) {
  switch (view) {
    case RegView::Explicit32: return KEY_WOW64_32KEY;
    case RegView::Explicit64: return KEY_WOW64_64KEY;
    case RegView::Default: break;
  }
  return kIs64BitBuild && root != RegRoot::ClassesRoot ? KEY_WOW64_32KEY : 0;
}

// RegOpenKey and RegCreateKey ask for whatever access is allowed.
REGSAM AccessFor(RegRoot root, RegView view) {
  return (view == RegView::Default ? MAXIMUM_ALLOWED : kExplicitViewAccess) | ViewFlag(root, view);
}

HKEY Handle(const RegKey& key) { return static_cast<HKEY>(key.get()); }

// The registry functions give their error number instead of leaving it for the thread;
// this layer leaves it, as its other calls do.
bool Succeeded(LSTATUS status) {
  if (status == ERROR_SUCCESS) return true;
  SetLastError(static_cast<DWORD>(status));
  return false;
}

}  // namespace

void CloseRegKey(void* handle) { RegCloseKey(static_cast<HKEY>(handle)); }

RegKey OpenRegKey(RegRoot root, const std::string& path, RegView view) {
  HKEY key = nullptr;
  if (!Succeeded(RegOpenKeyExW(RootHandle(root), ToWide(path).c_str(), 0, AccessFor(root, view), &key))) return RegKey();
  return RegKey(key);
}

RegKey CreateRegKey(RegRoot root, const std::string& path, RegView view) {
  HKEY key = nullptr;
  if (!Succeeded(RegCreateKeyExW(RootHandle(root), ToWide(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 AccessFor(root, view), nullptr, &key, nullptr))) {
    return RegKey();
  }
  return RegKey(key);
}

bool SetRegValue(const RegKey& key, const std::string& name, const RegValue& value) {
  if (!key) return false;
  return Succeeded(RegSetValueExW(Handle(key), ToWide(name).c_str(), 0, value.type, value.data.data(),
                                  static_cast<DWORD>(value.data.size())));
}

std::optional<RegValue> QueryRegValue(const RegKey& key, const std::string& name) {
  if (!key) return std::nullopt;
  const std::wstring wideName = ToWide(name);
  RegValue value;
  DWORD type = 0;
  DWORD size = 0;
  LONG status = RegQueryValueExW(Handle(key), wideName.c_str(), nullptr, &type, nullptr, &size);
  // The value may grow between asking for its size and reading it.
  while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
    value.data.resize(size);
    status = RegQueryValueExW(Handle(key), wideName.c_str(), nullptr, &type, value.data.data(), &size);
    if (status == ERROR_SUCCESS) {
      value.data.resize(size);
      value.type = type;
      return value;
    }
  }
  return std::nullopt;
}

bool DeleteRegValue(const RegKey& key, const std::string& name) {
  return key && Succeeded(RegDeleteValueW(Handle(key), ToWide(name).c_str()));
}

std::optional<std::string> EnumRegSubKey(const RegKey& key, uint32_t index) {
  if (!key) return std::nullopt;
  wchar_t name[kMaxKeyNameLength + 1];
  DWORD length = kMaxKeyNameLength + 1;
  if (RegEnumKeyExW(Handle(key), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return FromWide(name, length);
}

bool DeleteRegKey(RegRoot root, const std::string& path, RegView view) {
  if (path.empty()) return false;
  return Succeeded(RegDeleteKeyExW(RootHandle(root), ToWide(path).c_str(), ViewFlag(root, view), 0));
}

}  // namespace qlx::platform

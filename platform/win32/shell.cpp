// Shortcut files through the shell's link object (IShellLinkW saved by IPersistFile).
#include "platform/shell.h"

#include <windows.h>
#include <shlobj.h>
#include <wrl/client.h>

#include "platform/system_error.h"
#include "platform/win32/com_apartment.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

namespace {

using Microsoft::WRL::ComPtr;

std::string Describe(HRESULT result) { return SystemErrorText(static_cast<uint32_t>(result)); }

}  // namespace

// An empty optional means the shortcut was saved; otherwise the result holds the error text of the
// step that failed.
std::optional<std::string> SaveShortcut(const std::string& folder, const std::string& name, const std::string& target,
                                        const std::string& iconLocation) {
  // Declared before the COM pointers so that it is destroyed after them: the interfaces must be
  // released before the apartment is left.
  ComApartment apartment;
  if (!apartment.usable()) return Describe(CO_E_NOTINITIALIZED);
  ComPtr<IShellLinkW> link;
  HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link));
  if (FAILED(result)) return Describe(result);
  result = link->SetPath(ToWide(target).c_str());
  if (SUCCEEDED(result) && !iconLocation.empty()) {
    const ShortcutIcon icon = ParseIconLocation(iconLocation);
    result = link->SetIconLocation(ToWide(icon.path).c_str(), icon.index);
  }
  if (FAILED(result)) return Describe(result);
  ComPtr<IPersistFile> file;
  result = link.As(&file);
  // Folder "C:\Links" and name "Tool" give "C:\Links\Tool.lnk"; the folder is expected without a
  // trailing backslash.
  if (SUCCEEDED(result)) result = file->Save(ToWide(folder + "\\" + name + ".lnk").c_str(), TRUE);
  if (FAILED(result)) return Describe(result);
  return std::nullopt;
}

// Any COM failure gives an empty optional, with no reason reported.
std::optional<ShortcutFile> ReadShortcut(const std::string& path) {
  ComApartment apartment;
  if (!apartment.usable()) return std::nullopt;
  ComPtr<IShellLinkW> link;
  ComPtr<IPersistFile> file;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&link))) ||
      FAILED(link.As(&file)) || FAILED(file->Load(ToWide(path).c_str(), STGM_READ))) {
    return std::nullopt;
  }
  // Zeroed because GetPath can return S_FALSE, which FAILED does not catch, when the link has no
  // path; the target then reads as an empty string.
  wchar_t target[MAX_PATH] = {};
  wchar_t icon[MAX_PATH] = {};
  int index = 0;
  // SLGP_RAWPATH returns the path as stored, so environment variables in it stay unexpanded.
  if (FAILED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) ||
      FAILED(link->GetIconLocation(icon, MAX_PATH, &index))) {
    return std::nullopt;
  }
  return ShortcutFile{FromWide(target, wcsnlen(target, MAX_PATH)), {FromWide(icon, wcsnlen(icon, MAX_PATH)), index, ""}};
}

}  // namespace qlx::platform

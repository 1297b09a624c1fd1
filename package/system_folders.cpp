#include "package/system_folders.h"

#include <windows.h>

namespace qlx::package {

namespace {

std::wstring Folder(UINT (WINAPI* read)(LPWSTR, UINT)) {
  wchar_t buffer[MAX_PATH];
  const UINT length = read(buffer, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return L"";
  std::wstring folder(buffer, length);
  if (folder.back() == L'\\') folder.pop_back();
  return folder;
}

}  // namespace

std::wstring SystemFolder() { return Folder(GetSystemDirectoryW); }
std::wstring WindowsFolder() { return Folder(GetWindowsDirectoryW); }

}  // namespace qlx::package

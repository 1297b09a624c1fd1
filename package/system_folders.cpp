#include "package/system_folders.h"

#include <windows.h>

namespace qlx::package {

namespace {

WideText Folder(UINT (WINAPI* read)(LPWSTR, UINT)) {
  wchar_t buffer[MAX_PATH];
  const UINT length = read(buffer, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return L"";
  WideText folder;
  folder.Append(buffer, buffer[length - 1] == L'\\' ? length - 1 : length);
  return folder;
}

}  // namespace

WideText SystemFolder() { return Folder(GetSystemDirectoryW); }
WideText WindowsFolder() { return Folder(GetWindowsDirectoryW); }

}  // namespace qlx::package

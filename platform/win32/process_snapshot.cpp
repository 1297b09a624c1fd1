/*
 * Lists the executable file name of each process in one system snapshot, in snapshot order and
 * with duplicates kept; a failed snapshot gives an empty list.
 */
#include <windows.h>
#include <tlhelp32.h>

#include "platform/process.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"

namespace qlx::platform {

std::vector<std::string> SnapshotProcessNames() {
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return {};
  std::vector<std::string> names;
  PROCESSENTRY32W entry{};
  // Process32FirstW fails unless the structure's size is filled in beforehand.
  entry.dwSize = sizeof(entry);
  for (BOOL found = Process32FirstW(snapshot.get(), &entry); found; found = Process32NextW(snapshot.get(), &entry)) {
    names.push_back(FromWide(std::wstring(entry.szExeFile)));
  }
  return names;
}

}  // namespace qlx::platform

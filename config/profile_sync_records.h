#pragma once
// What the logon sync program needs, recorded by the installation so that it never
// needs the setup or its configuration: below the product key, one key per installed
// AutoCAD version (named as its install marker) holding the version's folder and its
// per-user folder entries; and the Run value that starts the program at every logon.
#include <optional>
#include <string>

#include "config/product_info.h"
#include "platform/registry.h"

namespace qlx {

// HKEY_LOCAL_MACHINE\...\Run in the native view, so a 64-bit Windows runs it whatever
// the program's width.
inline constexpr const char* kRunKeyPath = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr platform::RegView kRunKeyView = platform::RegView::Explicit64;

// The program as it lies beside the installer.
inline constexpr const char* kSyncProgramSourceName = "QlxProfileSync.exe";
// Its one switch: the product key below HKEY_LOCAL_MACHINE it reads the records from.
inline constexpr const char* kSyncKeySwitch = "/KEY";

// English name + version ("QLX4.0"): the Run value's name.
std::string RunValueName(const ProductInfo& info);
// English name + version + "ProfileSync.exe": its name in the system folder.
std::string SyncProgramFileName(const ProductInfo& info);
// The Run value's command: the program and its switch, quoted as Windows splits them.
std::string SyncCommandLine(const std::string& programPath, const ProductInfo& info);

// Product key + "\ProfileSync": one subkey per installed version.
std::string SyncRecordsKeyPath(const std::string& productKeyPath);
// Its subkey for the version with that install marker name.
std::string SyncRecordKeyPath(const std::string& productKeyPath, const std::string& markerName);

inline constexpr const char* kSyncValueFolder = "Folder";

// A version's folder entry for the profiles of every user: psKey | psSubKey | folder.
enum class SyncedList { SupportPath, TrustedPath };
struct SyncedFolder {
  SyncedList list = SyncedList::SupportPath;
  std::string profilesKey;
  std::string listName;
  std::string folder;
  bool operator==(const SyncedFolder&) const = default;
};
// "Support-0", "Trusted-3": numbered from 0 without a gap in each list.
std::string SyncedFolderValueName(SyncedList list, int number);
std::string SyncedFolderText(const SyncedFolder& entry);
// nullopt unless the text holds three non-empty fields.
std::optional<SyncedFolder> ParseSyncedFolder(SyncedList list, const std::string& text);

}  // namespace qlx

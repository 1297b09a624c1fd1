#pragma once
// Where an installation is recorded: the product key under HKEY_LOCAL_MACHINE (32-bit
// view) with one install marker per AutoCAD version, and the uninstall entry. The
// installer writes these records, detection and the uninstaller read and remove them.
#include <string>

#include "config/product_info.h"
#include "platform/registry.h"

namespace qlx {

// The view every record is written in: the 32-bit view on 64-bit Windows.
inline constexpr platform::RegView kRecordsView = platform::RegView::Explicit32;

inline constexpr const char* kValueVersion = "Version";
inline constexpr const char* kValueInstallPath = "InstallPath";
inline constexpr const char* kValueUserName = "UserName";
inline constexpr const char* kValueCompany = "Company";

// "SOFTWARE\" + series name + "\" + product English name.
std::string ProductKeyPath(const ProductInfo& info);
// "SOFTWARE\" + series name: holds the product keys of the whole series.
std::string SeriesKeyPath(const ProductInfo& info);
// "SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\" + product English name.
std::string UninstallEntryPath(const ProductInfo& info);
// English name + version + "Uninstall.exe": the uninstaller's name in the system folder.
std::string UninstallerFileName(const ProductInfo& info);

// "[" + 平台系统 + "]" + 适用平台 + 平台语言.
std::string InstallMarkerName(const std::string& platformSystem, const std::string& platformName,
                              const std::string& platformLanguage);

// The marker's data when the product is installed for the version; compared exactly.
inline constexpr const char* kInstallMarkerSet = "Y";

// The install folder an earlier installation recorded; "" when there is none.
std::string RecordedInstallFolder(const ProductInfo& info);

}  // namespace qlx

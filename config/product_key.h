#pragma once
// Where the installer records an installation: the product key under
// HKEY_LOCAL_MACHINE (32-bit view) and one install marker per AutoCAD version in it.
#include <string>

#include "config/product_info.h"

namespace qlx {

// "SOFTWARE\" + series name + "\" + product English name.
std::string ProductKeyPath(const ProductInfo& info);

// "[" + 平台系统 + "]" + 适用平台 + 平台语言.
std::string InstallMarkerName(const std::string& platformSystem, const std::string& platformName,
                              const std::string& platformLanguage);

// The marker's data when the product is installed for the version; compared exactly.
inline constexpr const char* kInstallMarkerSet = "Y";

}  // namespace qlx

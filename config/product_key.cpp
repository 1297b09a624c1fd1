#include "config/product_key.h"

#include "foundation/registry_ops.h"

namespace qlx {

std::string ProductKeyPath(const ProductInfo& info) { return SeriesKeyPath(info) + "\\" + info.productEnglishName; }

std::string SeriesKeyPath(const ProductInfo& info) { return "SOFTWARE\\" + info.seriesName; }

std::string UninstallEntryPath(const ProductInfo& info) {
  return "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + info.productEnglishName;
}

std::string UninstallerFileName(const ProductInfo& info) { return ProductAndVersion(info) + "Uninstall.exe"; }

std::string InstallMarkerName(const std::string& platformSystem, const std::string& platformName,
                              const std::string& platformLanguage) {
  return "[" + platformSystem + "]" + platformName + platformLanguage;
}

// Read in the default view, which is the records' view for a 32-bit program and, by
// the registry layer's rule, for the 64-bit test build too.
std::string RecordedInstallFolder(const ProductInfo& info) {
  return GetStringValue(RegRoot::LocalMachine, ProductKeyPath(info), kValueInstallPath, "");
}

}  // namespace qlx

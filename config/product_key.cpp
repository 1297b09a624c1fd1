#include "config/product_key.h"

namespace qlx {

std::string ProductKeyPath(const ProductInfo& info) {
  return "SOFTWARE\\" + info.seriesName + "\\" + info.productEnglishName;
}

std::string InstallMarkerName(const std::string& platformSystem, const std::string& platformName,
                              const std::string& platformLanguage) {
  return "[" + platformSystem + "]" + platformName + platformLanguage;
}

}  // namespace qlx

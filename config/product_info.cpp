/*
 * Reads the product identity into one record and joins its fields into the titles, folder names
 * and file name stems built from it. The joins test nothing, so an empty field simply drops out of
 * the result.
 */
#include "config/product_info.h"

namespace qlx {

ProductInfo ReadProductInfo(const IniFile& ini) {
  const IniFile::PinnedReads pinned(ini);  // one record, read as the file is at its first key
  const auto read = [&ini](const char* key) { return ini.ReadString("基本信息", key, ""); };
  ProductInfo info;
  info.companyChineseName = read("公司中文名称");
  info.companyEnglishName = read("公司英文名称");
  info.companyWebAddress = read("公司官方网址");
  info.seriesName = read("系列中文名称");
  info.seriesEnglishName = read("系列英文名称");
  info.productChineseName = read("产品中文名称");
  info.productEnglishName = read("产品英文名称");
  info.productShortName = read("产品英文简称");
  info.productVersion = read("产品版本编号");
  info.menuGroupName = read("产品菜单组名");
  return info;
}

std::string TitleStem(const ProductInfo& info) {
  return info.productChineseName + info.productEnglishName + info.productVersion;
}

std::string ProductAndVersion(const ProductInfo& info) { return info.productEnglishName + info.productVersion; }

// The version is left out, so two versions under one install folder get the same path: "C:\S" and
// name "P" give "C:\S\P Shared".
std::string SharedFolderOf(const std::string& installFolder, const ProductInfo& info) {
  return installFolder + "\\" + info.productEnglishName + " Shared";
}

// Series "S", name "P" and version "9" give "\S\P9".
std::string ProductFolderSuffix(const ProductInfo& info) {
  return "\\" + info.seriesName + "\\" + ProductAndVersion(info);
}

}  // namespace qlx

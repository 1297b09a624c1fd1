#pragma once
// The product identity, section "基本信息" of either configuration file.
#include <string>

#include "foundation/ini_file.h"

namespace qlx {

struct ProductInfo {
  std::string companyChineseName;   // "公司中文名称"
  std::string companyEnglishName;   // "公司英文名称"
  std::string companyWebAddress;    // "公司官方网址"
  std::string seriesName;           // "系列中文名称"
  std::string seriesEnglishName;    // "系列英文名称"
  std::string productChineseName;   // "产品中文名称"
  std::string productEnglishName;   // "产品英文名称"
  std::string productShortName;     // "产品英文简称"
  std::string productVersion;       // "产品版本编号"
  std::string menuGroupName;        // "产品菜单组名" (only the uninstaller uses it)
};

// Every key defaults to "".
ProductInfo ReadProductInfo(const IniFile& ini);

// Chinese name + English name + version, no separators; window titles start with it.
std::string TitleStem(const ProductInfo& info);

// English name + version, the form page texts, records and file names use.
std::string ProductAndVersion(const ProductInfo& info);
// install folder + "\" + English name + " Shared": what the versions share.
std::string SharedFolderOf(const std::string& installFolder, const ProductInfo& info);
// "\" + series + "\" + English name + version: every accepted install folder ends so.
std::string ProductFolderSuffix(const ProductInfo& info);

}  // namespace qlx

#include "installer/installer_state.h"

#include "platform/text.h"
#include "wizard/program_texts.h"

namespace qlx::installer {

MacroValues InstallerState::Macros() const {
  MacroValues values;
  values.productEnglishName = product.productEnglishName;
  values.programFolder = installerFolder;
  values.systemFolder = systemFolder;
  values.sharedFolder = sharedFolder;
  values.installFolder = installFolder;
  return WithCurrentPlatform(values, current);
}

std::string WindowTitle(const std::string& titleStem) { return titleStem + wizard::kInstallerTexts.titleSuffix; }

std::string WelcomeLine(const ProductInfo& product) {
  return "欢迎使用 " + ProductAndVersion(product) + " 安装程序。";
}

std::string ProductFolderSuffix(const ProductInfo& product) {
  return "\\" + product.seriesName + "\\" + ProductAndVersion(product);
}

std::string SharedFolderOf(const std::string& installFolder, const ProductInfo& product) {
  return installFolder + "\\" + product.productEnglishName + " Shared";
}

std::string InstallerSystemFolder(const std::string& systemFolder, bool windows64) {
  if (!windows64) return systemFolder;
  static const std::string kFrom = "SYSTEM32";
  const std::string upper = platform::AsciiUpper(systemFolder);
  std::string result;
  size_t copied = 0;
  for (size_t at = upper.find(kFrom); at != std::string::npos; at = upper.find(kFrom, at + kFrom.size())) {
    result += systemFolder.substr(copied, at - copied) + "SysWOW64";
    copied = at + kFrom.size();
  }
  return result + systemFolder.substr(copied);
}

}  // namespace qlx::installer

/*
 * Puts the title stem and the product's name and version into the installer's fixed window and
 * welcome texts.
 */
#include "installer/installer_state.h"

#include "wizard/program_texts.h"

namespace qlx::installer {

std::string WindowTitle(const std::string& titleStem) { return wizard::WindowTitle(titleStem, wizard::kInstallerTexts); }

std::string WelcomeLine(const ProductInfo& product) {
  return "欢迎使用 " + ProductAndVersion(product) + " 安装程序。";
}

}  // namespace qlx::installer

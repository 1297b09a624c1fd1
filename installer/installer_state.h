#pragma once
// The installer's page texts that depend on the product. The run's state lives in the
// session (plans/install_session.h).
#include <string>

#include "plans/install_session.h"

namespace qlx::installer {

// Window title of every installer page (wizard::WindowTitle with the installer's texts).
std::string WindowTitle(const std::string& titleStem);
// "欢迎使用 " + English name + version + " 安装程序。"
std::string WelcomeLine(const ProductInfo& product);

}  // namespace qlx::installer

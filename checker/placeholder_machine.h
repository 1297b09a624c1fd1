#pragma once
// The machine values the host does not have, as stand-ins the output states.
#include <string>
#include <vector>

#include "config/macros.h"
#include "config/program_context.h"
#include "config/product_info.h"

namespace qlx::checker {

struct PlaceholderMachine {
  std::string programFolder = "C:\\Setup";
  std::string windowsSystemFolder = "C:\\Windows\\system32";
  std::string systemFolder = "C:\\Windows\\SysWOW64";
  std::string commonProgramsFolder = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs";
  std::string installFolder;  // C:\Program Files (x86)\<series>\<product+version>

  explicit PlaceholderMachine(const ProductInfo& product);
  MacroValues Macros(const ProductInfo& product) const;
  // The product and these folders, as a program's start-up would have set them.
  void FillContext(const ProductInfo& product, ProgramContext& context) const;
  // "$(CurDirPth) = C:\Setup" and the like, one line each.
  std::vector<std::string> Describe() const;
};

}  // namespace qlx::checker

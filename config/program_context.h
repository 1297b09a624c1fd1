#pragma once
// What both programs know about their run and hand from page to page: the product and
// the folders the value macros name. The platform macros belong to the section being
// read (ReadPlatformSection), never to the program. The 64-bit
// Windows flag is not here: it is the registry layer's one process-wide flag
// (Windows64Flag in foundation/registry_ops.h).
#include <string>

#include "config/macros.h"
#include "config/product_info.h"
#include "platform/exit_code.h"

namespace qlx {

struct ProgramContext {
  ProductInfo product;
  std::string titleStem;
  std::string programFolder;         // $(CurDirPth): the running program's folder, no trailing "\"
  std::string systemFolder;          // $(SysDirPth): the SysWOW64 form on 64-bit Windows
  std::string commonProgramsFolder;  // all-users Start menu Programs
  std::string installFolder;         // $(IstDirPth)
  std::string sharedFolder;          // $(SrdDirPth)
  // What the finish page ends the program with: kExitUnfinished once the engine left
  // places not copied or removed.
  int finishExitCode = platform::kExitSuccess;

  // The values of the five program-wide macro tokens right now.
  MacroValues Macros() const;
};

}  // namespace qlx

// qlx_read_shortcut <file.lnk>...
// Prints, per shortcut and in UTF-8, "<file>\ttarget=<path>\ticon=<path>,<index>", or
// "<file>\tunreadable" when the shell cannot load it. Exit status 1 when any was unreadable.
#include <cstdio>
#include <string>

#include "platform/shell.h"
#include "platform/win32/wide_text.h"

int wmain(int argc, wchar_t** argv) {
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string path = qlx::platform::FromWide(argv[i]);
    const auto shortcut = qlx::platform::ReadShortcut(path);
    std::string line = path + "\t";
    if (shortcut) {
      line += "target=" + shortcut->target + "\ticon=" + shortcut->icon.path + "," + std::to_string(shortcut->icon.index);
    } else {
      line += "unreadable";
      status = 1;
    }
    std::fputs((line + "\n").c_str(), stdout);
  }
  return status;
}

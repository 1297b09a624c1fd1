#pragma once
// Names compared as the file system compares them: code unit by code unit, each taken
// in upper case by the whole Unicode table ("Документы" and "документы" are one name),
// not by ASCII letters only.
#include <string_view>

namespace qlx::platform {

// Each platform's own: Windows' ordinal comparison ignoring case, or the stand-in's
// upper-case mapping of each UTF-16 code unit.
bool SameFileName(std::string_view a, std::string_view b);

}  // namespace qlx::platform

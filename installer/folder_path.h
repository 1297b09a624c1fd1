#pragma once
// Install folder text rules of the install folder page.
#include <string>

namespace qlx::installer {

// "/" becomes "\", one leading "\" is dropped, every run of "\" collapses to one.
std::string NormalizeFolderPath(const std::string& text);

// The folder box's text once its change handling is done: the suffix appended when the
// text does not end in it, then normalized. One pass, so a "\\server" path keeps one
// leading "\" and an empty text gets the suffix once.
std::string SettledFolderText(const std::string& text, const std::string& suffix);

// True when text ends with suffix, compared byte for byte.
bool EndsWith(const std::string& text, const std::string& suffix);

}  // namespace qlx::installer

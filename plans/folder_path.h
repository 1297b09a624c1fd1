#pragma once
// The install folder's text rules: how a typed, browsed or recorded folder settles,
// and which folders can be installed into.
#include <string>

#include "config/product_info.h"

namespace qlx::installer {

// "/" becomes "\", one leading "\" is dropped, every run of "\" collapses to one.
std::string NormalizeFolderPath(const std::string& text);

// The folder box's text once its change handling is done: the suffix appended when the
// text does not end in it, then normalized. One pass, so a "\\server" path keeps one
// leading "\" and an empty text gets the suffix once.
std::string SettledFolderText(const std::string& text, const std::string& suffix);

// The product's folder suffix ("\" + series + "\" + name and version) as the
// normalization leaves it, so that a suffix with an empty series name ("\QLX4.0") is
// recognised after its doubled "\" has been collapsed.
std::string SettledProductFolderSuffix(const ProductInfo& product);

// The folder box's text for a folder the browser gave: the product's own levels
// appended unless the path ends in them already.
std::string BrowsedFolderText(const std::string& picked, const ProductInfo& product);

// A drive letter, ":\" and levels below it, none of them "." or ".." and no ":" after
// the drive's (a stream): what alone names the same folder whatever the current folder
// of the process, and what the removal can later judge. Not a relative ("CAD"),
// drive-relative ("C:CAD") or network ("\\server\share") path.
bool IsFullLocalPath(const std::string& folder);

// Why a folder that is not a full local path is refused, after "‘folder’不是完整的本地路径".
inline constexpr const char* kFullLocalPathHint = "应以盘符开头，如 C:\\Program Files";

// True when text ends with suffix, compared byte for byte.
bool EndsWith(const std::string& text, const std::string& suffix);

}  // namespace qlx::installer

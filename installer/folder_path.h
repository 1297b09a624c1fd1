#pragma once
// Install folder text rules of the install folder page.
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

// True when text ends with suffix, compared byte for byte.
bool EndsWith(const std::string& text, const std::string& suffix);

}  // namespace qlx::installer

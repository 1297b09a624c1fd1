/*
 * Pure text rules for the install folder; the disk is not touched.
 */
#include "installer/folder_path.h"

namespace qlx::installer {

std::string NormalizeFolderPath(const std::string& text) {
  std::string slashed = text;
  for (char& c : slashed) {
    if (c == '/') c = '\\';
  }
  // Dropping comes before collapsing: "\\server" loses one "\" and keeps the other, while the
  // reverse order would leave "server".
  if (!slashed.empty() && slashed[0] == '\\') slashed.erase(0, 1);
  std::string collapsed;
  for (char c : slashed) {
    if (c == '\\' && !collapsed.empty() && collapsed.back() == '\\') continue;
    collapsed += c;
  }
  return collapsed;
}

std::string SettledFolderText(const std::string& text, const std::string& suffix) {
  return NormalizeFolderPath(EndsWith(text, suffix) ? text : text + suffix);
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string SettledProductFolderSuffix(const ProductInfo& product) {
  // The "x" shields the suffix's leading "\" from being dropped: "x\\QLX4.0" becomes "x\QLX4.0",
  // and substr(1) leaves "\QLX4.0".
  return NormalizeFolderPath("x" + ProductFolderSuffix(product)).substr(1);
}

}  // namespace qlx::installer

#include "plans/folder_path.h"

#include <algorithm>

#include "foundation/registry_ops.h"

namespace qlx::installer {

std::string NormalizeFolderPath(const std::string& text) {
  std::string slashed = text;
  for (char& c : slashed) {
    if (c == '/') c = '\\';
  }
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
  return NormalizeFolderPath("x" + ProductFolderSuffix(product)).substr(1);
}

std::string BrowsedFolderText(const std::string& picked, const ProductInfo& product) {
  const std::string path = TrimAtNul(picked);
  const std::string tail = product.seriesName + "\\" + ProductAndVersion(product);
  return EndsWith(path, tail) ? path : path + "\\" + tail;
}

bool IsFullLocalPath(const std::string& folder) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (folder.size() < 3 || !letter(folder[0]) || folder[1] != ':' || folder[2] != '\\') return false;
  if (folder.find(':', 2) != std::string::npos) return false;
  size_t start = 3;
  while (start <= folder.size()) {
    const size_t end = std::min(folder.find('\\', start), folder.size());
    const std::string level = folder.substr(start, end - start);
    if (level == "." || level == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace qlx::installer

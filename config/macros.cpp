#include "config/macros.h"

#include <array>
#include <utility>

namespace qlx {
namespace {

using TokenValue = std::pair<const char*, const std::string*>;

// The order is part of the behaviour: a value may bring in a later token, never an
// earlier one.
std::array<TokenValue, 8> TokensInOrder(const MacroValues& v) {
  return {{{"$(PrdEnName)", &v.productEnglishName},
           {"$(CurDirPth)", &v.programFolder},
           {"$(SysDirPth)", &v.systemFolder},
           {"$(SrdDirPth)", &v.sharedFolder},
           {"$(IstDirPth)", &v.installFolder},
           {"$(ModPlfSys)", &v.platformSystem},
           {"$(ModAppPlf)", &v.platformName},
           {"$(RegKeyStr)", &v.registryKeyText}}};
}

std::string ReplaceAll(const std::string& text, const std::string& token, const std::string& value) {
  std::string result;
  size_t from = 0;
  for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, from)) {
    result.append(text, from, at - from).append(value);
    from = at + token.size();
  }
  return result.append(text, from, std::string::npos);
}

}  // namespace

std::string ExpandMacros(const std::string& text, const MacroValues& values) {
  std::string result = text;
  for (const auto& [token, value] : TokensInOrder(values)) {
    if (!value->empty()) result = ReplaceAll(result, token, *value);
  }
  return result;
}

bool HasUnexpandedMacro(const std::string& text) {
  for (const auto& tokenValue : TokensInOrder(MacroValues{})) {
    if (text.find(tokenValue.first) != std::string::npos) return true;
  }
  return false;
}

}  // namespace qlx

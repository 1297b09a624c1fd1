#include "config/macros.h"

#include <array>
#include <string_view>

namespace qlx {
namespace {

// The order is part of the behaviour: a value may bring in a later token, never an
// earlier one.
constexpr std::array<std::string_view, 8> kTokensInOrder = {
    "$(PrdEnName)", "$(CurDirPth)", "$(SysDirPth)", "$(SrdDirPth)",
    "$(IstDirPth)", "$(ModPlfSys)", "$(ModAppPlf)", "$(RegKeyStr)"};

std::array<const std::string*, 8> ValuesInTokenOrder(const MacroValues& v) {
  return {&v.productEnglishName, &v.programFolder, &v.systemFolder,   &v.sharedFolder,
          &v.installFolder,      &v.platformSystem, &v.platformName, &v.registryKeyText};
}

// Left to right; the inserted value is not searched again for the same token.
void ReplaceAll(std::string& text, std::string_view token, const std::string& value) {
  size_t at = text.find(token);
  if (at == std::string::npos) return;
  std::string result;
  size_t from = 0;
  for (; at != std::string::npos; at = text.find(token, from)) {
    result.append(text, from, at - from).append(value);
    from = at + token.size();
  }
  text = result.append(text, from, std::string::npos);
}

}  // namespace

std::string ExpandMacros(const std::string& text, const MacroValues& values) {
  std::string result = text;
  const auto valuesInOrder = ValuesInTokenOrder(values);
  for (size_t i = 0; i < kTokensInOrder.size(); ++i) {
    if (!valuesInOrder[i]->empty()) ReplaceAll(result, kTokensInOrder[i], *valuesInOrder[i]);
  }
  return result;
}

bool HasUnexpandedMacro(const std::string& text) {
  for (std::string_view token : kTokensInOrder) {
    if (text.find(token) != std::string::npos) return true;
  }
  return false;
}

}  // namespace qlx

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

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The longest start of text within limit bytes that does not end inside a character.
std::string_view CutAtCharacter(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  while (limit > 0 && IsContinuationByte(text[limit])) --limit;
  return text.substr(0, limit);
}

// Appends text up to the cap; false once the result is full.
bool AppendCapped(std::string& result, std::string_view text) {
  const size_t room = kExpandedLengthLimit - result.size();
  result.append(CutAtCharacter(text, room));
  return text.size() < room;
}

// Left to right; the inserted value is not searched again for the same token. Stops
// at the cap, so each pass costs at most the cap whatever the values hold.
void ReplaceAll(std::string& text, std::string_view token, const std::string& value) {
  size_t at = text.find(token);
  if (at == std::string::npos) return;
  std::string result;
  // Room for one replacement, the usual case, in a single allocation.
  result.reserve(std::min(kExpandedLengthLimit, text.size() + value.size()));
  size_t from = 0;
  const std::string_view whole = text;
  for (; at != std::string::npos; at = text.find(token, from)) {
    if (!AppendCapped(result, whole.substr(from, at - from)) || !AppendCapped(result, value)) {
      text = std::move(result);
      return;
    }
    from = at + token.size();
  }
  AppendCapped(result, whole.substr(from));
  text = std::move(result);
}

}  // namespace

std::string ExpandMacros(const std::string& text, const MacroValues& values) {
  std::string result(CutAtCharacter(text, kExpandedLengthLimit));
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

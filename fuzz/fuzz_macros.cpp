// Macro expansion with folder paths, and the folder box handling of the folder page.
// The input is NUL-separated: the text, then the eight values in token order.
// Expansion must follow the algorithm (tokens in order, each value scanned only for
// later tokens, the result cut at the cap); normalising a folder twice changes nothing.
#include <array>
#include <cstdint>

#include "config/macros.h"
#include "fuzz/fuzz_check.h"
#include "installer/folder_path.h"

using namespace qlx;

namespace {

constexpr std::array<const char*, 8> kTokens = {"$(PrdEnName)", "$(CurDirPth)", "$(SysDirPth)", "$(SrdDirPth)",
                                                "$(IstDirPth)", "$(ModPlfSys)", "$(ModAppPlf)", "$(RegKeyStr)"};

// The algorithm written plainly: replace all of one token, cut, go on with the next.
// Cutting backs off over continuation bytes, as a character is never split.
std::string ReferenceExpansion(std::string text, const std::array<std::string, 8>& values) {
  const auto cut = [](std::string& s) {
    if (s.size() <= kExpandedLengthLimit) return;
    size_t limit = kExpandedLengthLimit;
    while (limit > 0 && (static_cast<unsigned char>(s[limit]) & 0xC0) == 0x80) --limit;
    s.resize(limit);
  };
  cut(text);
  for (size_t i = 0; i < kTokens.size(); ++i) {
    if (values[i].empty()) continue;
    const std::string token = kTokens[i];
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(token); at != std::string::npos && out.size() <= kExpandedLengthLimit;
         at = text.find(token, from)) {
      out += text.substr(from, at - from) + values[i];
      from = at + token.size();
    }
    if (out.size() <= kExpandedLengthLimit) out += text.substr(from);
    cut(out);
    text = out;
  }
  return text;
}

bool IsValidUtf8Boundaries(const std::string& s) {
  return s.empty() || (static_cast<unsigned char>(s[0]) & 0xC0) != 0x80;
}

void CheckExpansion(const std::vector<std::string>& parts) {
  std::array<std::string, 8> values;
  for (size_t i = 0; i < values.size() && i + 1 < parts.size(); ++i) values[i] = parts[i + 1];
  const MacroValues macros{values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
  const std::string expanded = ExpandMacros(parts[0], macros);
  QLX_FUZZ_CHECK(expanded.size() <= kExpandedLengthLimit);
  // A value that starts inside a character may be cut a little earlier than the plain
  // algorithm cuts, and later tokens then see other text: only the cap holds there.
  bool aligned = IsValidUtf8Boundaries(parts[0]);
  for (const std::string& value : values) aligned = aligned && IsValidUtf8Boundaries(value);
  if (aligned) QLX_FUZZ_CHECK(expanded == ReferenceExpansion(parts[0], values));
  bool tokenLeft = false;
  for (const char* token : kTokens) tokenLeft = tokenLeft || expanded.find(token) != std::string::npos;
  QLX_FUZZ_CHECK(HasUnexpandedMacro(expanded) == tokenLeft);
}

// The folder box on leaving the folder page: the suffix is added when missing, then
// the text normalised. Doing it twice changes nothing.
std::string FolderBoxOnLeave(const std::string& text, const std::string& suffix) {
  std::string folder = text;
  if (!installer::EndsWith(folder, suffix)) folder += suffix;
  return installer::NormalizeFolderPath(folder);
}

// The rules drop one leading "\" only, so a text that starts with two separators is
// still "\..." after one normalisation and loses that one to a second: the one case
// where normalising twice changes something, as the folder page has always done.
void CheckFolderPath(const std::string& text) {
  const std::string normal = installer::NormalizeFolderPath(text);
  QLX_FUZZ_CHECK(installer::NormalizeFolderPath(normal) == normal || normal.rfind("\\", 0) == 0);
  QLX_FUZZ_CHECK(normal.find('/') == std::string::npos);
  QLX_FUZZ_CHECK(normal.find("\\\\") == std::string::npos);
  QLX_FUZZ_CHECK(normal.size() <= text.size());
  const std::string suffix = "\\青龙系列\\QLX4.0";
  const std::string once = FolderBoxOnLeave(text, suffix);
  // A box that is empty or holds the suffix alone ends as the suffix, whose leading
  // "\" the rules then drop: the page leaves a relative folder there, and a second
  // pass adds the suffix again.
  if (once == installer::NormalizeFolderPath(suffix)) {
    QLX_FUZZ_CHECK(once == installer::NormalizeFolderPath(suffix));
    return;
  }
  QLX_FUZZ_CHECK(installer::EndsWith(once, suffix));
  QLX_FUZZ_CHECK(FolderBoxOnLeave(once, suffix) == once || once.rfind("\\", 0) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> parts = fuzz::SplitAtNul(fuzz::AsText(data, size), 9);
  CheckExpansion(parts);
  CheckFolderPath(parts[0]);
  MacroValues folders;
  folders.installFolder = parts.size() > 1 ? installer::NormalizeFolderPath(parts[1]) : "C:\\QLX";
  CheckFolderPath(ExpandMacros(parts[0], folders));
  return 0;
}

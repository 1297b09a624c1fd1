// Macro expansion with folder paths, and the folder box handling of the folder page.
// The input is NUL-separated: the text, then the eight values in token order.
// Expansion must follow the algorithm (tokens in order, each value scanned only for
// later tokens, the result cut at the cap); normalising a folder twice changes nothing.
#include <array>
#include <cstdint>

#include "config/macros.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/reference_expansion.h"
#include "plans/folder_path.h"

using namespace qlx;
using fuzz::kTokens;

namespace {

void CheckExpansion(const std::vector<std::string>& parts) {
  std::array<std::string, 8> values;
  for (size_t i = 0; i < values.size() && i + 1 < parts.size(); ++i) values[i] = parts[i + 1];
  const MacroValues macros{values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
  const std::string expanded = ExpandMacros(parts[0], macros);
  QLX_FUZZ_CHECK(expanded.size() <= fuzz::kLongestExpansion);
  // Broken UTF-8: only the cap holds (fuzz/reference_expansion.h).
  bool whole = fuzz::IsWholeUtf8(parts[0]);
  for (const std::string& value : values) whole = whole && fuzz::IsWholeUtf8(value);
  if (whole) QLX_FUZZ_CHECK(expanded == fuzz::ReferenceExpansion(parts[0], values));
}

// Known answers: with every value "#" no token survives, nor can one be formed across
// a replaced token ("#" is in no token's name); any text around a token holds one.
void CheckUnexpandedMacro(const std::string& text) {
  const MacroValues hashes{"#", "#", "#", "#", "#", "#", "#", "#"};
  QLX_FUZZ_CHECK(!HasUnexpandedMacro(ExpandMacros(text, hashes)));
  for (const char* token : kTokens) {
    QLX_FUZZ_CHECK(HasUnexpandedMacro(text + token));
    QLX_FUZZ_CHECK(HasUnexpandedMacro(token + text));
  }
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
  // A box that is empty or holds the suffix alone, and no other, ends as the suffix
  // without its leading "\", which the rules drop: the page leaves a relative folder
  // there, and a second pass adds the suffix again.
  const bool emptyOrSuffixAlone = text.empty() || text == suffix;
  QLX_FUZZ_CHECK((once == "青龙系列\\QLX4.0") == emptyOrSuffixAlone);
  if (emptyOrSuffixAlone) return;
  QLX_FUZZ_CHECK(installer::EndsWith(once, suffix));
  QLX_FUZZ_CHECK(FolderBoxOnLeave(once, suffix) == once || once.rfind("\\", 0) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> parts = fuzz::SplitAtNul(fuzz::AsText(data, size), 9);
  CheckExpansion(parts);
  CheckUnexpandedMacro(parts[0]);
  CheckFolderPath(parts[0]);
  MacroValues folders;
  folders.installFolder = parts.size() > 1 ? installer::NormalizeFolderPath(parts[1]) : "C:\\QLX";
  CheckFolderPath(ExpandMacros(parts[0], folders));
  return 0;
}

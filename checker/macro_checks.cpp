/*
 * Finds each "$(name)" in a value and compares it with the tokens that have a value at that
 * moment. The UseOf functions describe the moment as a MacroUse: bit sets of known and default
 * tokens, and a phrase that completes the message. CheckMacros takes that MacroUse and reports by
 * it, so a change in when a program expands something belongs in the UseOf functions.
 * CheckNotExpanded serves fields where no macro is replaced.
 */
#include "checker/macro_checks.h"

#include <array>
#include <utility>

#include "checker/schema.h"

namespace qlx::checker {

namespace {

const std::array<std::pair<const char*, MacroToken>, 8> kTokens = {{
    {"PrdEnName", kPrdEnName},
    {"CurDirPth", kCurDirPth},
    {"SysDirPth", kSysDirPth},
    {"SrdDirPth", kSrdDirPth},
    {"IstDirPth", kIstDirPth},
    {"ModPlfSys", kModPlfSys},
    {"ModAppPlf", kModAppPlf},
    {"RegKeyStr", kRegKeyStr},
}};

std::vector<std::string> TokenNames() {
  std::vector<std::string> names;
  for (const auto& token : kTokens) names.push_back(token.first);
  return names;
}

unsigned TokenOf(const std::string& name) {
  for (const auto& token : kTokens) {
    if (name == token.first) return token.second;
  }
  // Each token is a single set bit, so 0 is free to mean an unknown name.
  return 0;
}

std::string Macro(const std::string& name) { return "$(" + name + ")"; }

// Each "$(name)" in the text.
std::vector<std::string> MacroNames(const std::string& text) {
  std::vector<std::string> names;
  // The search resumes just behind the last "$(", not behind its ")", so "$(a$(b)" gives "a$(b"
  // and then "b". An opening without a ")" ends the search.
  for (size_t open = text.find("$("); open != std::string::npos; open = text.find("$(", open + 2)) {
    const size_t close = text.find(')', open + 2);
    if (close == std::string::npos) break;
    names.push_back(text.substr(open + 2, close - open - 2));
  }
  return names;
}

void ReportUnknown(int line, const std::string& name, Findings& findings) {
  std::string message = "unknown macro " + Macro(name) + " stays as written";
  const std::string nearest = NearestName(name, TokenNames());
  // The hint is added only when NearestName finds a candidate, for instance where only letter case
  // differs.
  if (!nearest.empty()) message += " (did you mean " + Macro(nearest) + "? macros are case-sensitive)";
  findings.push_back({line, Severity::Error, message});
}

}  // namespace

MacroUse UseOfListField(Program program, const std::string& section, bool platformSection) {
  // The default MacroUse knows all tokens, so only misspelled names are reported for these lists.
  if (platformSection || program == Program::Uninstaller) return {};
  if (section == "卸载旧版") {
    return {kPrdEnName | kCurDirPth | kSysDirPth, 0, "old versions are removed, before the install folder is chosen"};
  }
  if (section == "文件验证") {
    // The two folders are in both sets: they have a value, so the result is a warning and not an
    // error.
    return {kFolderTokens, kSrdDirPth | kIstDirPth, "the source files are checked, before the install folder is chosen"};
  }
  return {kFolderTokens, 0, "the common steps run, which belong to no AutoCAD version"};
}

MacroUse UseOfProductPath(Program program, size_t field) {
  // Removing kRegKeyStr (bit 7) from the eight tokens leaves bits 0 to 6.
  if (program == Program::Uninstaller) return {kAllTokens & ~kRegKeyStr, 0, "\"产品路径\" is read, before \"注册项值\""};
  // Field 0 is the source, tested earlier than the destination is used. "$(SysDirPth)" is
  // therefore an error in the source but accepted in the destination.
  if (field == 0) {
    return {kPrdEnName | kCurDirPth | kModPlfSys | kModAppPlf, 0,
            "the source is tested while the versions are detected, before the folders are known and "
            "\"注册项值\" is read"};
  }
  return {kAllTokens & ~kRegKeyStr, 0, "the product folder is copied, before \"注册项值\" is read"};
}

MacroUse UseOfCadLocation() {
  // kPlatformTokens includes kRegKeyStr, so unlike in "产品路径" that token is accepted here.
  return {kPrdEnName | kCurDirPth | kPlatformTokens, 0,
          "the versions are detected, before the system and install folders are known"};
}

void CheckMacros(int line, const std::string& what, const std::string& text, const MacroUse& use,
                 Findings& findings) {
  for (const std::string& name : MacroNames(text)) {
    const unsigned token = TokenOf(name);
    if (token == 0) {
      ReportUnknown(line, name, findings);
    } else if (use.defaults & token) {
      findings.push_back({line, Severity::Warning,
                          Macro(name) + " in " + what + " holds only its default when " + use.when +
                              ": it is not the folder the user chooses"});
    } else if (!(use.known & token)) {
      findings.push_back({line, Severity::Error,
                          Macro(name) + " in " + what + " has no value when " + use.when + ": it stays as written"});
    }
  }
}

void CheckNotExpanded(int line, const std::string& what, const std::string& text, Findings& findings) {
  // Names are not looked up, so known and unknown macros get the same warning.
  for (const std::string& name : MacroNames(text)) {
    findings.push_back({line, Severity::Warning, Macro(name) + " in " + what + " is used as written: that field is not expanded"});
  }
}

}  // namespace qlx::checker

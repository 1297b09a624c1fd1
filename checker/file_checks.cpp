/*
 * Checks one configuration on its own and returns the findings in line order. CheckFile runs the
 * checks one after another, and each appends to the same list. They share out the work so that a
 * slip is reported once: the name check passes over repeated sections and over keys with a list's
 * prefix, which have checks of their own. The names that count as known depend on the program the
 * file is for.
 */
#include "checker/file_checks.h"

#include <algorithm>
#include <map>

#include "checker/list_checks.h"
#include "checker/macro_checks.h"
#include "checker/platform_checks.h"
#include "checker/schema.h"
#include "foundation/ini_text.h"
#include "platform/text.h"

namespace qlx::checker {

namespace {

// Measured in code page 936 bytes, whatever the file's encoding: 512 Chinese characters make 1,024
// bytes, one too many.
constexpr size_t kValueLimit = 1023;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string EncodingName(IniEncoding encoding) {
  switch (encoding) {
    case IniEncoding::Utf8: return "UTF-8";
    case IniEncoding::Utf16Le: return "UTF-16LE";
    case IniEncoding::Cp936: break;
  }
  return "code page 936";
}

void CheckEncoding(const ConfigFile& file, Findings& findings) {
  // At most one finding comes from here, because the search for invalid bytes stops at the first.
  if (!file.badEncodingLine()) return;
  findings.push_back({*file.badEncodingLine(), Severity::Error,
                      "this line is not valid " + EncodingName(file.encoding()) + " text: the programs read other characters"});
}

// Only the first section of a name is read, and in it the first entry of a key.
void CheckRepeats(const ConfigFile& file, Findings& findings) {
  std::map<std::string, int> sections;
  std::map<std::string, int> keys;
  bool inRepeatedSection = false;
  for (const auto& line : file.lines()) {
    const std::string name = platform::AsciiUpper(line.name);
    if (line.isSection) {
      keys.clear();
      const auto [first, added] = sections.emplace(name, line.number);
      inRepeatedSection = !added;
      if (!added) {
        findings.push_back({line.number, Severity::Warning,
                            "section [" + line.name + "] repeats the one at line " + std::to_string(first->second) +
                                ": only that one is read, the keys here are ignored"});
      }
      continue;
    }
    // The finding at the section's header already says that its keys are ignored, so they get none
    // of their own.
    if (inRepeatedSection) continue;
    const auto [first, added] = keys.emplace(name, line.number);
    if (!added) {
      findings.push_back({line.number, Severity::Warning,
                          Quoted(line.name) + " repeats line " + std::to_string(first->second) +
                              ": the value there is read, this one is ignored"});
    }
  }
}

void CheckValueLengths(const ConfigFile& file, Findings& findings) {
  for (const auto& line : file.lines()) {
    if (line.isSection || !line.value) continue;
    const size_t length = Cp936Length(*line.value);
    // A value of exactly 1,023 bytes still passes.
    if (length <= kValueLimit) continue;
    findings.push_back({line.number, Severity::Error,
                        Quoted(line.name) + " is " + std::to_string(length) + " bytes long: only the first 1,023 bytes are read"});
  }
}

struct KnownSection {
  std::vector<std::string> keys;
  std::vector<ListSpec> lists;
};

std::map<std::string, KnownSection> KnownSections(Program program) {
  std::map<std::string, KnownSection> known;
  known[kProductSection].keys = ProductKeys();
  // Indexing creates a section at its first list and finds it again for the next, so all lists of
  // one section gather in one entry. The product section can gain lists this way too.
  for (const ListSpec& list : TopLevelLists(program)) known[list.section].lists.push_back(list);
  return known;
}

// Number 0 stands for the whole list, so that a misspelt key can be compared with a complete name.
std::vector<std::string> ListKeys(const std::vector<ListSpec>& lists) {
  std::vector<std::string> names;
  for (const ListSpec& list : lists) names.push_back(list.keyPrefix + "0");
  return names;
}

void ReportUnknownKey(const IniDocument::NamedLine& line, const std::string& section, const KnownSection& known,
                      Findings& findings) {
  for (const ListSpec& list : known.lists) {
    if (HasListPrefix(line.name, list)) return;  // the list's own check
  }
  if (std::any_of(known.keys.begin(), known.keys.end(),
                  [&](const std::string& key) { return platform::EqualsIgnoreCase(key, line.name); })) {
    return;
  }
  // A slip in a list key's prefix keeps its number: "REG_支持路经-1" means "REG_支持路径-1".
  std::string nearest;
  // Where the trailing number starts: 5 for "Path-12", so "12" is carried over to the suggestion.
  // A name without a trailing number gives its full size and skips the prefix comparison; a name
  // of digits only gives 0, as npos + 1 wraps round.
  const size_t digits = line.name.find_last_not_of("0123456789") + 1;
  for (const ListSpec& list : known.lists) {
    if (nearest.empty() && digits < line.name.size() &&
        !NearestName(line.name.substr(0, digits), {list.keyPrefix}).empty()) {
      nearest = list.keyPrefix + line.name.substr(digits);
    }
  }
  // Whole names are compared only when no prefix came close, since a prefix match keeps the number
  // the user wrote.
  if (nearest.empty()) {
    std::vector<std::string> candidates = known.keys;
    for (const std::string& key : ListKeys(known.lists)) candidates.push_back(key);
    nearest = NearestName(line.name, candidates);
  }
  std::string message = "unknown key " + Quoted(line.name) + " in [" + section + "] is never read";
  if (!nearest.empty()) message += " (did you mean " + Quoted(nearest) + "?)";
  findings.push_back({line.number, Severity::Warning, message});
}

KnownSection PlatformSectionNames(Program program, int number) {
  return {PlatformKeys(), PlatformLists(program, number)};
}

void CheckNames(const ConfigFile& file, Findings& findings) {
  const auto known = KnownSections(file.program());
  std::vector<std::string> sectionNames;
  for (const auto& entry : known) sectionNames.push_back(entry.first);
  for (const auto& line : file.lines()) {
    // LineOf without a key gives the line of the first section of that name, so a different number
    // marks a repeat.
    if (!line.isSection || file.LineOf(line.name) != line.number) continue;  // repeats: reported already
    const int number = SectionNumber(line.name);
    // The map compares its keys exactly, but section names ignore case, so find() would miss some.
    const auto found = std::find_if(known.begin(), known.end(),
                                    [&](const auto& entry) { return platform::EqualsIgnoreCase(entry.first, line.name); });
    if (found == known.end() && number < 0) {
      if (line.name.find_first_not_of("0123456789") == std::string::npos) continue;  // numbering check
      std::string message = "unknown section [" + line.name + "] is never read";
      const std::string nearest = NearestName(line.name, sectionNames);
      if (!nearest.empty()) message += " (did you mean [" + nearest + "]?)";
      findings.push_back({line.number, Severity::Warning, message});
      continue;
    }
    // A section known by name comes before one known by number. ReadKeys gives each key once, so
    // an unknown key that is repeated is reported here only at its first line.
    const KnownSection names = found != known.end() ? found->second : PlatformSectionNames(file.program(), number);
    for (const auto& key : file.ReadKeys(line.name)) ReportUnknownKey(key, line.name, names, findings);
  }
}

void CheckTopLevelLists(const ConfigFile& file, Findings& findings) {
  for (const ListSpec& list : TopLevelLists(file.program())) {
    CheckList(file, list, UseOfListField(file.program(), list.section, false), findings);
  }
}

}  // namespace

Findings CheckFile(const ConfigFile& file) {
  Findings findings;
  CheckEncoding(file, findings);
  CheckRepeats(file, findings);
  CheckValueLengths(file, findings);
  CheckNames(file, findings);
  CheckTopLevelLists(file, findings);
  CheckPlatformSections(file, findings);
  // The checks append subject by subject, so line order has to be made here. CheckConfigurations
  // sorts again once it has added the pair findings.
  SortByLine(findings);
  return findings;
}

}  // namespace qlx::checker

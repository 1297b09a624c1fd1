/*
 * Checks the numbered platform sections, one for each AutoCAD version, and reports what would keep
 * a version from being listed or set up properly. PlatformSectionEnd finds where reading stops;
 * CheckNumbering reports sections beyond that point, and CheckSection examines those before it.
 * Within a section, Require reports missing keys, so the more detailed checks stay quiet about
 * most empty values. Lists and macros go to the shared list and macro checks, with the moment of
 * use passed along.
 */
#include "checker/platform_checks.h"

#include "checker/list_checks.h"
#include "checker/macro_checks.h"
#include "checker/schema.h"
#include "config/autocad_host.h"
#include "config/numbered_list.h"
#include "config/platform_entry.h"

namespace qlx::checker {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
// Appended piece by piece: GCC 12 warns falsely about "[" + a temporary string.
std::string SectionText(int number) {
  std::string text = "[";
  text += std::to_string(number);
  return text + "]";
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void CheckNumbering(const ConfigFile& file, int end, Findings& findings) {
  // Two cases end the sections: the one at end exists but lacks its "适用平台", or it does not exist
  // at all. The message tells the user which one to repair.
  const std::string endWhy = file.HasSection(std::to_string(end))
                                 ? "the platform sections end at " + SectionText(end) + ", which has no \"适用平台\""
                                 : "the platform sections end at the gap: there is no section " + SectionText(end);
  for (const auto& line : file.lines()) {
    // Names with anything but digits are other sections and not judged here.
    if (!line.isSection || line.name.empty() || line.name.find_first_not_of("0123456789") != std::string::npos) continue;
    const int number = SectionNumber(line.name);
    std::string why;
    // "007" passes the digit test above, but SectionNumber rejects it.
    if (number < 0) {
      why = "platform sections are numbered without leading zeros";
    } else if (number > kLastPlatformSection) {
      why = "the last platform section read is [500]";
    } else if (number > end) {
      why = endWhy;
    }
    if (!why.empty()) findings.push_back({line.number, Severity::Error, "section [" + line.name + "] is never read: " + why});
  }
}

// The consequence completes the message, so the user learns what the missing key leads to and not
// just that it is missing.
void Require(const ConfigFile& file, int number, const char* key, const std::string& consequence, Findings& findings) {
  const std::string section = std::to_string(number);
  if (!file.Value(section, key).empty()) return;
  findings.push_back({file.LineOf(section, key), Severity::Error,
                      "section " + SectionText(number) + " has no " + Quoted(key) + ": " + consequence});
}

void CheckProductPath(const ConfigFile& file, const PlatformEntry& entry, Findings& findings) {
  const std::string section = std::to_string(entry.number);
  const int line = file.LineOf(section, "产品路径");
  // CheckSection has already reported an empty path through Require.
  if (entry.productPath.empty()) return;
  const std::vector<std::string> fields = SplitFields(entry.productPath);
  if (file.program() == Program::Uninstaller) {
    if (fields.size() != 1) {
      findings.push_back({line, Severity::Error,
                          "\"产品路径\" of the uninstaller is the one folder to delete, not source|destination"});
    }
    // Runs even after a wrong field count, on the whole value, so macro mistakes show up in the
    // same pass.
    CheckMacros(line, "\"产品路径\"", entry.productPath, UseOfProductPath(file.program(), 0), findings);
    return;
  }
  if (fields.size() != 2) {
    findings.push_back({line, Severity::Error,
                        "\"产品路径\" has " + std::to_string(fields.size()) +
                            " fields, 2 expected (source|destination): the version is listed as \"(安装源文件丢失)\""});
    // Without exactly two fields it is not clear which is the source, and each has its own set of
    // known macros.
    return;
  }
  for (size_t i = 0; i < 2; ++i) {
    CheckMacros(line, "\"产品路径\" field " + std::to_string(i + 1), fields[i], UseOfProductPath(file.program(), i),
                findings);
  }
}

void CheckCadLocation(const ConfigFile& file, const PlatformEntry& entry, Findings& findings) {
  const std::string section = std::to_string(entry.number);
  const int line = file.LineOf(section, "REG_CAD位置");
  const std::string never = ": the version is always listed as \"(未装安此版CAD)\"";
  if (entry.cadLocationEntry.empty()) {
    // Not left to Require, because a missing location has another consequence than the other keys:
    // the version is listed, but as not installed.
    findings.push_back({line, Severity::Error, "section " + SectionText(entry.number) + " has no \"REG_CAD位置\"" + never});
    return;
  }
  const std::vector<std::string> fields = SplitFields(entry.cadLocationEntry);
  // The count is tested first, so that the reads of fields[0] to fields[3] below stay within the
  // vector.
  if (fields.size() != 4) {
    findings.push_back({line, Severity::Error, "\"REG_CAD位置\" has " + std::to_string(fields.size()) +
                                                   " fields, 4 expected" + never});
  } else if (fields[0] != autocad::kHiveLocalMachine) {
    findings.push_back({line, Severity::Error, "\"REG_CAD位置\": hive " + Quoted(fields[0]) +
                                                   " is not exactly \"HKEY_LOCAL_MACHINE\"" + never});
  } else {
    CheckMacros(line, "\"REG_CAD位置\" field 2", fields[1], UseOfCadLocation(), findings);
    // Field 3 is used as written, while fields 2 and 4 are expanded, so a macro here gets the
    // other check.
    CheckNotExpanded(line, "\"REG_CAD位置\" field 3", fields[2], findings);
    CheckMacros(line, "\"REG_CAD位置\" field 4", fields[3], UseOfCadLocation(), findings);
  }
}

void CheckPlatformName(const ConfigFile& file, const PlatformEntry& entry, Findings& findings) {
  // Both findings concern how start-up modules are registered, which the uninstaller does not do.
  if (file.program() != Program::Installer) return;
  const int line = file.LineOf(std::to_string(entry.number), "适用平台");
  // The last four characters decide: "AutoCAD 200i" matches, while "AutoCAD 2000i" ends in "000i"
  // and falls to the warning below.
  if (autocad::Is2000iPlatform(entry.platformName)) {
    findings.push_back({line, Severity::Note,
                        Quoted(entry.platformName) + " ends in \"200i\": its start-up modules are registered in the "
                        "AutoCAD 2000i form (keys Applications and AutodeskApps below the \"REG_启动路径-\" key)"});
  } else if (EndsWith(entry.platformName, "2000i")) {
    findings.push_back({line, Severity::Warning,
                        Quoted(entry.platformName) + " ends in \"000i\", not \"200i\": its start-up modules get the "
                        "plain form (LOADCTRLS and LOADER); only a name ending in \"200i\" selects the 2000i form"});
  }
}

void CheckSystem(const ConfigFile& file, const PlatformEntry& entry, Findings& findings) {
  const std::string& system = entry.platformSystem;
  // An empty value is left to Require. The comparison is exact, so "win32" gets the warning too.
  if (system.empty() || system == autocad::kSystemWin32 || system == autocad::kSystemWin64) return;
  findings.push_back({file.LineOf(std::to_string(entry.number), "平台系统"), Severity::Warning,
                      "\"平台系统\" " + Quoted(system) + " is neither \"Win32\" nor \"Win64\": the 64-bit registry view is read"});
}

void CheckSection(const ConfigFile& file, int number, Findings& findings) {
  const PlatformEntry entry = ReadPlatformEntry(file.ini(), number);
  const std::string leftOut = file.program() == Program::Installer ? "the version is not listed and never installed"
                                                                    : "the version is not listed and never removed";
  CheckPlatformName(file, entry, findings);
  Require(file, number, "平台系统", leftOut, findings);
  CheckSystem(file, entry, findings);
  Require(file, number, "平台语言", leftOut, findings);
  Require(file, number, "产品路径", leftOut, findings);
  CheckProductPath(file, entry, findings);
  Require(file, number, "注册项值", leftOut, findings);
  CheckCadLocation(file, entry, findings);
  // The argument true marks a platform section, where every token has a value, so these lists get
  // findings for unknown macros but none for macros used too early.
  for (const ListSpec& list : PlatformLists(file.program(), number)) {
    CheckList(file, list, UseOfListField(file.program(), list.section, true), findings);
  }
  const std::string section = std::to_string(number);
  // The programs take these four values as written, so any macro in them is reported, even a
  // correctly spelled one.
  for (const char* key : {"适用平台", "平台系统", "平台语言", "注册项值"}) {
    CheckNotExpanded(file.LineOf(section, key), Quoted(key), file.Value(section, key), findings);
  }
}

}  // namespace

// Returns the first number without a "适用平台", so the valid sections are 0 up to but not including
// the result. With [0], [1] and [3] filled it returns 2; without [0] it returns 0 and no section
// is checked.
int PlatformSectionEnd(const ConfigFile& file) {
  for (int number = 0; number <= kLastPlatformSection; ++number) {
    if (file.Value(std::to_string(number), "适用平台").empty()) return number;
  }
  // One past the last, so that loops running to number < end still include the last section.
  return kLastPlatformSection + 1;
}

void CheckPlatformSections(const ConfigFile& file, Findings& findings) {
  const int end = PlatformSectionEnd(file);
  CheckNumbering(file, end, findings);
  // CheckNumbering covers the sections past end, so a section there gets one finding and not a
  // full check.
  for (int number = 0; number < end; ++number) CheckSection(file, number, findings);
}

}  // namespace qlx::checker

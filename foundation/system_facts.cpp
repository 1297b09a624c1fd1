/*
 * Each fact is asked of the platform layer again on every call and reworked as text, so no answer
 * is kept between calls. Is64BitWindows starts from SystemFolder and then looks on disk, while
 * Wow64SystemFolder and FileNameOf work purely on the text they are given.
 */
#include "foundation/system_facts.h"

#include <map>

#include "platform/file_system.h"
#include "platform/system_info.h"
#include "platform/text.h"

namespace qlx {

namespace {

// Only spaces count as blanks. An all-blank text must return early, since substr throws when
// started at npos.
std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Replaces every occurrence of `from` (matched without regard to ASCII letter case).
std::string ReplaceAllIgnoreCase(const std::string& text, const std::string& from, const std::string& to) {
  // The search runs on upper-cased copies while the pieces come from the text itself, which works
  // because ASCII upper-casing keeps every offset. `from` must not be empty: an empty match would
  // never move start forward.
  const std::string upperText = platform::AsciiUpper(text);
  const std::string upperFrom = platform::AsciiUpper(from);
  std::string result;
  size_t start = 0;
  for (size_t found = upperText.find(upperFrom); found != std::string::npos;
       found = upperText.find(upperFrom, start)) {
    result.append(text, start, found - start);
    result += to;
    start = found + from.size();
  }
  result.append(text, start, std::string::npos);
  return result;
}

const std::map<std::string, std::string>& WindowsNames() {
  static const std::map<std::string, std::string> names = {
      {"4.0", "Windows 95"},     {"4.1", "Windows 98"},   {"4.9", "Windows ME"},
      {"3.51", "Windows NT 3.5"}, {"5.0", "Windows 2000"}, {"5.1", "Windows XP"},
      {"5.2", "Windows 2003"},   {"6.0", "Windows Vista"}, {"6.1", "Windows 7"},
      {"6.2", "Windows 8"},
  };
  return names;
}

}  // namespace

bool IsAdministrator() { return platform::TokenActsAsAdministrators(); }

bool Is64BitWindows() {
  const std::string wowFolder = ReplaceAllIgnoreCase(SystemFolder(), "System32", "SysWOW64");
  return !wowFolder.empty() && platform::PathExists(wowFolder);
}

std::string SystemFolder() { return TrimBlanks(platform::SystemDirectory()); }

std::string SpecialFolder(int32_t csidl) { return platform::SpecialFolderPath(csidl).value_or(""); }

std::string OsName() {
  const auto version = platform::ReportedOsVersion();
  if (!version) return "Unknown";
  // The build number plays no part: major 6 and minor 1 give "6.1", listed as Windows 7.
  const std::string key = std::to_string(version->major) + "." + std::to_string(version->minor);
  const auto found = WindowsNames().find(key);
  return found == WindowsNames().end() ? "" : found->second;
}

std::string FileNameOf(const std::string& path) {
  // A path ending in a backslash gives an empty name; a forward slash does not separate.
  const size_t backslash = path.rfind('\\');
  return backslash == std::string::npos ? path : path.substr(backslash + 1);
}

std::string Wow64SystemFolder(const std::string& systemFolder, bool windows64) {
  if (!windows64) return systemFolder;
  static const std::string kFrom = "SYSTEM32";
  const std::string upper = platform::AsciiUpper(systemFolder);
  std::string result;
  size_t copied = 0;
  // "C:\Windows\system32" matches at 11, so its first 11 characters are kept and SysWOW64 follows;
  // copied then marks where the rest begins.
  for (size_t at = upper.find(kFrom); at != std::string::npos; at = upper.find(kFrom, at + kFrom.size())) {
    result += systemFolder.substr(copied, at - copied) + "SysWOW64";
    copied = at + kFrom.size();
  }
  return result + systemFolder.substr(copied);
}

}  // namespace qlx

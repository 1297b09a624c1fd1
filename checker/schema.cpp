/*
 * Supplies the section, key and list names that belong to each program's configuration, and two
 * text helpers: one turns a section name into a number, the other finds the nearest candidate to a
 * given name. The list specs come from qlx::lists, so prefixes and field counts are not repeated
 * here.
 */
#include "checker/schema.h"

#include <algorithm>

#include "config/config_lists.h"
#include "platform/text.h"

namespace qlx::checker {

std::vector<std::string> ProductKeys() {
  return {"公司中文名称", "公司英文名称", "公司官方网址", "系列中文名称", "系列英文名称",
          "产品中文名称", "产品英文名称", "产品英文简称", "产品版本编号", "产品菜单组名"};
}

std::vector<ListSpec> TopLevelLists(Program program) {
  if (program == Program::Uninstaller) return {lists::KillProcesses()};
  return {lists::KillProcesses(), lists::OldVersions(), lists::SourceChecks(), lists::CommonFiles(),
          lists::Controls(),      lists::FileTypes(),   lists::Shortcuts()};
}

std::vector<ListSpec> PlatformLists(Program program, int number) {
  if (program == Program::Installer) {
    return {lists::SupportPaths(number), lists::TrustedPaths(number), lists::StartupModules(number)};
  }
  return {lists::SupportPaths(number), lists::TrustedPaths(number), lists::StartupKeysToDelete(number),
          lists::MenuGroups(number)};
}

std::vector<std::string> PlatformKeys() {
  return {"适用平台", "平台系统", "平台语言", "产品路径", "注册项值", "REG_CAD位置"};
}

int SectionNumber(const std::string& text) {
  // At most nine digits keeps std::stoi in range: 999999999 fits a 32-bit int, ten digits might
  // not and would throw. "0" passes but "007" gives -1, so each number has one spelling.
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return -1;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  return std::stoi(text);
}

namespace {

// Levenshtein distance in a single row: before round i, row[j] is the cost of turning the first
// i-1 units of a into the first j of b. diagonal saves the previous round's row[j-1], which has
// already been overwritten.
size_t EditDistance(const std::u16string& a, const std::u16string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string NearestName(const std::string& name, const std::vector<std::string>& candidates) {
  const std::u16string wanted = platform::Utf8ToUtf16(platform::AsciiUpper(name));
  std::string best;
  size_t bestDistance = 0;
  for (const std::string& candidate : candidates) {
    const std::u16string other = platform::Utf8ToUtf16(platform::AsciiUpper(candidate));
    const size_t distance = EditDistance(wanted, other);
    // A third of the longer name may differ, but at least one edit is allowed: 6 units allow 2, 2
    // units allow 1.
    const size_t allowed = std::max<size_t>(1, std::max(wanted.size(), other.size()) / 3);
    // The strict comparison keeps the earlier candidate on a tie.
    if (distance <= allowed && (best.empty() || distance < bestDistance)) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace qlx::checker

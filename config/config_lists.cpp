/*
 * Describes each numbered list as data: where it stands, how far it counts, how many fields an
 * entry has and which are expanded. ReadNumberedList acts on these values, so the zero-based
 * indexes must follow the order in which the fields are written.
 */
#include "config/config_lists.h"

#include "config/platform_entry.h"

namespace qlx::lists {
namespace {

constexpr int kLastEntry = 50;
constexpr int kLastOldVersion = 20;

// Platform lists leave field 0 out of expandedFields, since the hive is matched as written.
ListSpec PlatformList(int sectionNumber, const char* keyPrefix, size_t fieldCount,
                      std::vector<size_t> expandedFields) {
  return {PlatformSectionName(sectionNumber), keyPrefix, kLastEntry, fieldCount, std::move(expandedFields), true};
}

}  // namespace

ListSpec KillProcesses() { return {"结束进程", "进程-", kLastEntry, 1, {}, false}; }
// The last number is inclusive: 0 to 20 allows 21 entries.
ListSpec OldVersions() { return {"卸载旧版", "旧版-", kLastOldVersion, 2, {1}, false}; }
ListSpec SourceChecks() { return {"文件验证", "文件-", kLastEntry, 1, {0}, false}; }
ListSpec CommonFiles() { return {"公共文件", "文件-", kLastEntry, 2, {0, 1}, false}; }
ListSpec Controls() { return {"注册控件", "控件-", kLastEntry, 2, {0, 1}, false}; }
ListSpec FileTypes() { return {"注册类型", "类型-", kLastEntry, 5, {0, 1, 2, 3, 4}, false}; }
ListSpec Shortcuts() { return {"快捷方式", "快捷-", kLastEntry, 3, {1, 2}, false}; }

ListSpec SupportPaths(int sectionNumber) { return PlatformList(sectionNumber, "REG_支持路径-", 5, {1, 3, 4}); }
ListSpec TrustedPaths(int sectionNumber) { return PlatformList(sectionNumber, "REG_信任路径-", 5, {1, 3, 4}); }
ListSpec StartupModules(int sectionNumber) { return PlatformList(sectionNumber, "REG_启动路径-", 4, {1, 2, 3}); }
// Shares its key prefix with StartupModules but expects three fields, so an entry written for one
// is skipped by the other.
ListSpec StartupKeysToDelete(int sectionNumber) { return PlatformList(sectionNumber, "REG_启动路径-", 3, {1, 2}); }
ListSpec MenuGroups(int sectionNumber) { return PlatformList(sectionNumber, "REG_菜单组-", 5, {1, 3, 4}); }

}  // namespace qlx::lists

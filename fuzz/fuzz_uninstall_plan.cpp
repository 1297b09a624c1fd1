// The uninstall planner on any configuration: the first input bytes choose the version
// list (which versions are listed, installed and ticked), the rest is the uninstall
// configuration. Besides the properties of every plan (fuzz/plan_check.h), the plan
// removes nothing but the product folders of the ticked versions and, only when the
// removal is full, the install folder and the shortcut folder; it keeps a folder an
// unticked installed version still loads from, and comes out the same when planned again.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "config/platform_entry.h"
#include "config/product_info.h"
#include "engine/plan.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/plan_check.h"
#include "fuzz/plan_machine.h"
#include "fuzz/reference_expansion.h"
#include "platform/text.h"
#include "plans/uninstall_plan.h"

using namespace qlx;

namespace {

uninstaller::UninstallRequest Request(const IniFile& ini, const fuzz::PlanChoices& choices) {
  uninstaller::UninstallRequest request;
  request.product = ReadProductInfo(ini);
  request.macros = fuzz::PlanMacros(request.product, fuzz::kSystemFolder, choices.noInstallFolder);
  request.commonProgramsFolder = fuzz::kCommonProgramsFolder;
  for (int section : fuzz::SectionsOf(choices.listed)) {
    const uint16_t bit = static_cast<uint16_t>(1u << section);
    request.versions.push_back({section, (choices.installed & bit) != 0, (choices.ticked & bit) != 0});
  }
  return request;
}

// "产品路径" of the section as the plain expansion makes it: with the section's platform
// name and system, and no $(RegKeyStr), which is read after the folder. Empty when the
// reference does not hold for the texts (fuzz/reference_expansion.h).
std::optional<std::string> ExpectedProductFolder(const IniFile& ini, int section, const MacroValues& macros) {
  const PlatformEntry entry = ReadPlatformEntry(ini, section);
  const std::array<std::string, 8> values = {macros.productEnglishName, macros.programFolder, macros.systemFolder,
                                             macros.sharedFolder,       macros.installFolder, entry.platformSystem,
                                             entry.platformName,        ""};
  bool whole = fuzz::IsWholeUtf8(entry.productPath);
  for (const std::string& value : values) whole = whole && fuzz::IsWholeUtf8(value);
  if (!whole) return std::nullopt;
  return fuzz::ReferenceExpansion(entry.productPath, values);
}

void CheckRemovals(const engine::Plan& plan, const IniFile& ini, const uninstaller::UninstallRequest& request) {
  const bool full = uninstaller::IsFullRemoval(request.versions);
  std::set<std::string> allowed;
  std::set<std::string> stillUsed;  // upper case
  for (const uninstaller::ListedVersion& version : request.versions) {
    const std::optional<std::string> expected = ExpectedProductFolder(ini, version.section, request.macros);
    if (!expected) return;
    const std::string& folder = *expected;
    if (version.ticked) allowed.insert(folder);
    if (version.installed && !version.ticked) stillUsed.insert(platform::AsciiUpper(folder));
  }
  const std::string shortcutFolder =
      request.commonProgramsFolder + "\\" + request.product.seriesName + "\\" + request.product.productEnglishName;
  if (full) allowed.insert({request.macros.installFolder, shortcutFolder});
  bool installFolderRemoved = false;
  for (const engine::Step& step : plan) {
    const auto* removal = std::get_if<engine::RemovePath>(&step.action);
    if (removal == nullptr) continue;
    QLX_FUZZ_CHECK(allowed.count(removal->path) == 1);
    QLX_FUZZ_CHECK(stillUsed.count(platform::AsciiUpper(removal->path)) == 0);
    installFolderRemoved = installFolderRemoved || removal->path == request.macros.installFolder;
  }
  if (full && !request.macros.installFolder.empty()) QLX_FUZZ_CHECK(installFolderRemoved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::PlanChoices choices = fuzz::ReadChoices(fuzz::AsText(data, size));
  IniFile ini;
  fuzz::PutPlanConfig(choices.config, ini);
  const uninstaller::UninstallRequest request = Request(ini, choices);
  const engine::Plan plan = uninstaller::PlanUninstallation(ini, request);
  fuzz::CheckSteps(plan, choices.config);
  CheckRemovals(plan, ini, request);
  QLX_FUZZ_CHECK(uninstaller::PlanUninstallation(ini, request) == plan);
  return 0;
}

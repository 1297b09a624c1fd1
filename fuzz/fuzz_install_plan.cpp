// The install planner on any configuration: the first input bytes choose the ticked
// versions and whether an earlier run did the common steps, the rest is the
// configuration file. Besides the properties of every plan (fuzz/plan_check.h), the
// plan opens with its heading, does nothing when nothing is ticked, leaves the common
// steps to the earlier run, and comes out the same when planned again.
#include <cstdint>
#include <variant>

#include "config/product_info.h"
#include "config/product_key.h"
#include "config/profile_sync_records.h"
#include "engine/plan.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/plan_check.h"
#include "fuzz/plan_machine.h"
#include "plans/install_plan.h"

using namespace qlx;

namespace {

installer::InstallRequest Request(const IniFile& ini, const fuzz::PlanChoices& choices) {
  installer::InstallRequest request;
  request.product = ReadProductInfo(ini);
  request.macros = fuzz::PlanMacros(request.product, fuzz::kPlanConfigFolder, choices.noInstallFolder);
  request.windowsSystemFolder = fuzz::kWindowsSystemFolder;
  request.commonProgramsFolder = fuzz::kCommonProgramsFolder;
  request.alreadyInstalled = choices.alreadyInstalled;
  request.tickedSections = fuzz::SectionsOf(choices.listed & choices.ticked);
  request.userName = "用户";
  request.company = "公司";
  request.requiredBytes = 1 << 20;
  return request;
}

// The steps only the first installation does: files, controls, file types, records
// and shortcuts everyone shares.
// A version's own key is its record for the logon sync, below the product key.
bool IsCommonKey(const engine::Action& action, const ProductInfo& product) {
  const auto* key = std::get_if<engine::CreateKey>(&action);
  return key && key->path.rfind(SyncRecordsKeyPath(ProductKeyPath(product)) + "\\", 0) != 0;
}

bool IsCommonStep(const engine::Action& action, const ProductInfo& product) {
  return std::holds_alternative<engine::CopyCommonItem>(action) || std::holds_alternative<engine::CopyFile>(action) ||
         std::holds_alternative<engine::RegisterControl>(action) ||
         std::holds_alternative<engine::RegisterFileType>(action) ||
         IsCommonKey(action, product) || std::holds_alternative<engine::WriteDword>(action) ||
         std::holds_alternative<engine::CreateFolder>(action) || std::holds_alternative<engine::CreateShortcut>(action);
}

void CheckPlan(const engine::Plan& plan, const installer::InstallRequest& request) {
  QLX_FUZZ_CHECK(!plan.empty() && plan[0].heading.has_value() && !fuzz::HasAction(plan[0]));
  QLX_FUZZ_CHECK(plan[0].heading->find(ProductAndVersion(request.product)) != std::string::npos);
  if (request.tickedSections.empty()) {
    for (const engine::Step& step : plan) QLX_FUZZ_CHECK(!fuzz::HasAction(step));
  }
  if (request.alreadyInstalled) {
    for (const engine::Step& step : plan) QLX_FUZZ_CHECK(!IsCommonStep(step.action, request.product));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::PlanChoices choices = fuzz::ReadChoices(fuzz::AsText(data, size));
  IniFile ini;
  fuzz::PutPlanConfig(choices.config, ini);
  const installer::InstallRequest request = Request(ini, choices);
  const engine::Plan plan = installer::PlanInstallation(ini, request);
  fuzz::CheckSteps(plan, choices.config);
  CheckPlan(plan, request);
  QLX_FUZZ_CHECK(installer::PlanInstallation(ini, request) == plan);
  return 0;
}

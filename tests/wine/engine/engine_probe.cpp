// Runs one engine operation as a whole process, so that a benchmark can time it the
// way it times a peer program:
//
//   engine_probe copy SOURCE DESTINATION   the contents of SOURCE into DESTINATION
//   engine_probe remove PATH               PATH for good
//   engine_probe install CONFIG FOLDER     the planned installation of CONFIG's section 0
//   engine_probe uninstall CONFIG FOLDER   the planned full removal of it
//
// Each runs the plan through RunPlan with a sink that shows nothing, as the progress
// pages would without their window. Exit code 0 when the run completed and left
// nothing unfinished; otherwise what went wrong is printed and the code is 1.
#include <cstdio>
#include <string>
#include <vector>

#include "config/product_info.h"
#include "config/product_key.h"
#include "engine/runner.h"
#include "foundation/folder_tree.h"
#include "foundation/ini_file.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "plans/install_plan.h"
#include "platform/text.h"
#include "plans/uninstall_plan.h"

namespace {

using namespace qlx;

class SilentSink : public engine::ProgressSink {
 public:
  void SetProgress(int) override {}
  void SetHeading(const std::string&) override {}
  void SetStatus(const std::string&) override {}
  void SetAnimation(bool) override {}
  void Yield() override {}
  void ShowNotice(const std::string& text) override { std::fprintf(stderr, "notice: %s\n", text.c_str()); }
};

engine::Plan OneStep(engine::Action action) {
  engine::Step step;
  step.action = std::move(action);
  return {step};
}

int Run(const engine::Plan& plan) {
  SilentSink sink;
  const engine::RunOutcome outcome = engine::RunPlan(plan, sink, nullptr);
  if (!outcome.completed) std::fprintf(stderr, "run ended: %s\n", outcome.failure.c_str());
  for (const auto& place : outcome.unfinished) std::fprintf(stderr, "unfinished: %s\n", place.c_str());
  return outcome.completed && outcome.unfinished.empty() ? 0 : 1;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of('\\')); }

MacroValues Macros(const IniFile& ini, const ProductInfo& product, const std::string& installFolder) {
  MacroValues macros;
  macros.productEnglishName = product.productEnglishName;
  macros.programFolder = FolderOf(ini.Path());
  macros.systemFolder = SystemFolder();
  macros.sharedFolder = SharedFolderOf(installFolder, product);
  macros.installFolder = installFolder;
  return macros;
}

// The folder page makes the install folder before the progress page runs the plan.
int Install(const std::string& config, const std::string& installFolder) {
  IniFile ini;
  ini.SetPath(config);
  installer::InstallRequest request;
  request.product = ReadProductInfo(ini);
  request.macros = Macros(ini, request.product, installFolder);
  request.windowsSystemFolder = SystemFolder();
  request.commonProgramsFolder = SpecialFolder(kCsidlCommonPrograms);
  request.tickedSections = {0};
  request.userName = "bench";
  if (!CreateFolderLevels(installFolder)) {
    std::fprintf(stderr, "cannot make %s\n", installFolder.c_str());
    return 1;
  }
  return Run(installer::PlanInstallation(ini, request));
}

// The finish page removes the uninstall entry after the plan has run.
int Uninstall(const std::string& config, const std::string& installFolder) {
  IniFile ini;
  ini.SetPath(config);
  uninstaller::UninstallRequest request;
  request.product = ReadProductInfo(ini);
  request.macros = Macros(ini, request.product, installFolder);
  request.commonProgramsFolder = SpecialFolder(kCsidlCommonPrograms);
  request.versions = {{0, true, true}};
  const int result = Run(uninstaller::PlanUninstallation(ini, request));
  DeleteKey(platform::RegRoot::LocalMachine, UninstallEntryPath(request.product), kRecordsView);
  return result;
}

int Usage() {
  std::fprintf(stderr,
               "usage: engine_probe copy SOURCE DESTINATION | remove PATH | install CONFIG FOLDER | "
               "uninstall CONFIG FOLDER\n");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(platform::Utf16ToUtf8(reinterpret_cast<const char16_t*>(argv[i])));
  if (args.size() == 3 && args[0] == "copy") return Run(OneStep(engine::CopyFolderContents{args[1], args[2]}));
  if (args.size() == 2 && args[0] == "remove") return Run(OneStep(engine::RemovePath{args[1]}));
  if (args.size() == 3 && args[0] == "install") return Install(args[1], args[2]);
  if (args.size() == 3 && args[0] == "uninstall") return Uninstall(args[1], args[2]);
  return Usage();
}

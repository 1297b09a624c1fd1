#include "checker/dry_run.h"

#include "checker/placeholder_machine.h"
#include "checker/platform_checks.h"
#include "engine/describe.h"
#include "installer/install_plan.h"
#include "uninstaller/uninstall_plan.h"

namespace qlx::checker {

namespace {

engine::Plan InstallPlan(const ConfigFile& file, const ProductInfo& product, const PlaceholderMachine& machine,
                         const std::vector<int>& sections) {
  installer::InstallRequest request;
  request.product = product;
  request.macros = machine.Macros(product);
  request.windowsSystemFolder = machine.windowsSystemFolder;
  request.commonProgramsFolder = machine.commonProgramsFolder;
  request.tickedSections = sections;
  return installer::PlanInstallation(file.ini(), request);
}

engine::Plan UninstallPlan(const ConfigFile& file, const ProductInfo& product, const PlaceholderMachine& machine,
                           const std::vector<int>& sections) {
  uninstaller::UninstallRequest request;
  request.product = product;
  request.macros = machine.Macros(product);
  request.commonProgramsFolder = machine.commonProgramsFolder;
  for (int section : sections) request.versions.push_back({section, true, true});
  return uninstaller::PlanUninstallation(file.ini(), request);
}

}  // namespace

std::vector<std::string> DryRun(const ConfigFile& file, std::vector<int> sections) {
  if (sections.empty()) {
    for (int number = 0; number < PlatformSectionEnd(file); ++number) sections.push_back(number);
  }
  const ProductInfo product = ReadProductInfo(file.ini());
  const PlaceholderMachine machine(product);
  const bool installing = file.program() == Program::Installer;
  std::vector<std::string> out{std::string("dry run of the ") + (installing ? "installation" : "removal") +
                               "; machine values are placeholders:"};
  for (const std::string& line : machine.Describe()) out.push_back("  " + line);
  std::string versions = "versions (platform sections):";
  for (int section : sections) {
    versions += " ";
    versions += std::to_string(section);
  }
  out.push_back(versions);
  const engine::Plan plan = installing ? InstallPlan(file, product, machine, sections)
                                       : UninstallPlan(file, product, machine, sections);
  for (size_t i = 0; i < plan.size(); ++i) {
    std::string line = std::to_string(i + 1);
    line += ". ";
    out.push_back(line + engine::DescribeStep(plan[i]));
  }
  return out;
}

}  // namespace qlx::checker

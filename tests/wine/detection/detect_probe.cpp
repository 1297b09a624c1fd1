// qlx_detect_probe <configuration file> <result file> [uninstaller]
// Detects the configured AutoCAD versions as the installer (or the uninstaller) does
// at start-up, with the configuration's folder as the program folder, and writes the
// version list in UTF-8: "already-installed=<0|1>", then one line per item:
// section number, tab, ticked 0/1 as the version page first shows it, tab, item text.
#include <string>

#include "config/platform_detection.h"
#include "config/product_info.h"
#include "config/product_key.h"
#include "foundation/ini_file.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "wizard/version_list.h"
#include "platform/file_system.h"

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('\\');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string Describe(const qlx::DetectionResult& result) {
  std::string text = "already-installed=" + std::string(result.alreadyInstalled ? "1" : "0") + "\n";
  const std::vector<qlx::platform::CheckList::Item> shown = qlx::wizard::VersionList::FirstRows(result.items);
  for (size_t i = 0; i < shown.size(); ++i) {
    text += std::to_string(result.items[i].sectionNumber) + "\t" + (shown[i].ticked ? "1" : "0") + "\t" +
            shown[i].text + "\n";
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string configPath = argv[1];
  const bool uninstaller = argc > 3 && std::string(argv[3]) == "uninstaller";

  qlx::SetWindows64Flag(qlx::Is64BitWindows());
  qlx::IniFile ini;
  ini.SetPath(configPath);
  const qlx::ProductInfo product = qlx::ReadProductInfo(ini);

  qlx::DetectionInputs inputs;
  inputs.programValues.productEnglishName = product.productEnglishName;
  inputs.programValues.programFolder = FolderOf(configPath);
  inputs.productKeyPath = qlx::ProductKeyPath(product);
  inputs.variant = uninstaller ? qlx::kUninstallerDetection : qlx::kInstallerDetection;
  const qlx::DetectionResult result = qlx::DetectPlatforms(ini, inputs);
  return qlx::platform::WriteFileBytes(argv[2], Describe(result)) ? 0 : 1;
}

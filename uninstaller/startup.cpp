#include "uninstaller/startup.h"

#include "config/product_key.h"
#include "config/program_configuration.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "platform/file_system.h"

namespace qlx::uninstaller {

void ReadMachineFacts(UninstallContext& context) {
  const std::string programFile = platform::ProgramFilePath();
  context.programFolder = FolderOf(programFile);
  const std::string fileName = FileNameOf(programFile);
  context.programStem = fileName.substr(0, fileName.rfind('.'));
  context.systemFolder = Wow64SystemFolder(SystemFolder(), Windows64Flag());
}

void ReadProductValues(UninstallContext& context, const IniFile& ini) {
  context.product = ReadProductInfo(ini);
  context.titleStem = TitleStem(context.product);
  context.commonProgramsFolder = SpecialFolder(kCsidlCommonPrograms);
  context.installFolder = RecordedInstallFolder(context.product);
  context.sharedFolder = SharedFolderOf(context.installFolder, context.product);
}

std::vector<VersionItem> DetectVersions(UninstallContext& context, const IniFile& ini) {
  DetectionInputs inputs;
  inputs.programValues = context.Macros();
  inputs.productKeyPath = ProductKeyPath(context.product);
  inputs.variant = kUninstallerDetection;
  return DetectPlatforms(ini, inputs, context.current).items;
}

}  // namespace qlx::uninstaller

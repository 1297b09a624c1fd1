#include "uninstaller/version_page.h"

#include "config/program_configuration.h"
#include "engine/plan.h"
#include "foundation/system_facts.h"
#include "foundation/registry_ops.h"
#include "platform/exit_code.h"
#include "platform/file_system.h"
#include "uninstaller/finish_page.h"
#include "uninstaller/progress_page.h"
#include "uninstaller/startup.h"
#include "uninstaller/uninstaller.h"
#include "wizard/startup_checks.h"

namespace qlx::uninstaller {

using platform::TwipsRect;

VersionPage::VersionPage(Uninstaller& uninstaller)
    : wizard::WizardPage("Form7", wizard::kPageSize, wizard::kUninstallerTexts),
      uninstaller_(uninstaller),
      buttons_(wizard::AddMiddlePageFrame(Window(), engine::HeadingText("选择卸载"), "   请选择您要卸载的版本。",
                                          uninstaller.Context().product.companyWebAddress)),
      list_(Window().AddCheckList("List1", TwipsRect{240, 1005, 6945, 3240})) {
  Window().SetTitle("UnInstallCaption");
  buttons_.back.SetEnabled(false);
  WireButtons(buttons_, nullptr, [this] { Next(); });
}

void VersionPage::Load() {
  UninstallContext& context = uninstaller_.Context();
  SetWindows64Flag(Is64BitWindows());
  if (uninstaller_.AnotherCopyRunning()) platform::EndProgram(platform::kExitAnotherCopyRunning);
  if (!IsAdministrator()) wizard::RefuseAndEnd(kNotAdministratorText);
  const RunningProcesses running;
  wizard::EndIfAutoCadRunning(running);
  Window().MakeTopmost();
  ReadMachineFacts(context);
  const std::string configuration = context.ConfigurationPath();
  if (!platform::PathExists(configuration) || platform::IsDirectory(configuration)) {
    context.fullRemoval = true;
    return;
  }
  IniFile& ini = uninstaller_.Ini();
  ini.SetPath(configuration);
  StopConfiguredProcesses(ini, context.Macros(), running);
  ReadProductValues(context, ini);
  Window().SetTitle(context.WindowTitle());
  list_.Fill(DetectVersions(context, ini));
  hasChoice_ = AnyTicked();
  if (!hasChoice_) context.fullRemoval = true;
}

bool VersionPage::AnyTicked() const { return !list_.TickedSections().empty(); }

std::vector<ListedVersion> VersionPage::Listed() const {
  std::vector<ListedVersion> listed;
  const std::vector<VersionItem>& items = list_.Items();
  for (size_t i = 0; i < items.size(); ++i) {
    listed.push_back({items[i].sectionNumber, items[i].selectable, list_.IsTicked(static_cast<int>(i))});
  }
  return listed;
}

// AutoCAD may have been started while the page waited; the removal must not run
// beneath it.
void VersionPage::Next() {
  StopPoll();
  if (!AnyTicked()) {
    uninstaller_.MoveTo(*this, uninstaller_.Finish());
    return;
  }
  if (wizard::WarnIfAutoCadRunning()) {
    StartPoll();
    return;
  }
  uninstaller_.MoveTo(*this, uninstaller_.Progress());
}

}  // namespace qlx::uninstaller

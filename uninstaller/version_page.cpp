#include "uninstaller/version_page.h"

#include "engine/plan.h"
#include "plans/startup_checks.h"
#include "platform/ui.h"
#include "uninstaller/uninstaller_state.h"
#include "wizard/version_page.h"

namespace qlx::uninstaller {

namespace {

std::optional<wizard::Move> Choose(UninstallSession& session, const std::vector<int>& ticked) {
  switch (session.TakeTicks(ticked)) {
    case TicksVerdict::NothingTicked: return wizard::Move::Skip;
    case TicksVerdict::AutoCadRunning:
      platform::ShowMessageBox(kAutoCadRunningText, "警告", platform::MessageIcon::None,
                               platform::MessageButtons::Ok);
      return std::nullopt;
    case TicksVerdict::Remove: break;
  }
  return wizard::Move::Next;
}

}  // namespace

// Back leads nowhere: the page is the first. Without a configuration file the title
// stays the placeholder.
std::unique_ptr<wizard::WizardPage> MakeVersionPage(UninstallSession& session, wizard::PageMoves& moves) {
  wizard::VersionPageSetup setup =
      wizard::VersionPageSetupOf(session, session.State(), "Form7", wizard::kUninstallerTexts,
                                engine::HeadingText("选择卸载"), "   请选择您要卸载的版本。");
  setup.backLeadsBack = false;
  setup.titleBeforeLoad = "UnInstallCaption";
  setup.title = [&session] { return session.ConfigurationLoaded() ? WindowTitle(session.State().titleStem) : std::string(); };
  setup.choose = [&session](const std::vector<int>& ticked) { return Choose(session, ticked); };
  return std::make_unique<wizard::VersionPage>(std::move(setup), moves);
}

}  // namespace qlx::uninstaller

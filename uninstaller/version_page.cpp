#include "uninstaller/version_page.h"

#include "engine/plan.h"
#include "wizard/startup_checks.h"

namespace qlx::uninstaller {

using platform::TwipsRect;

VersionPage::VersionPage(UninstallSession& session, wizard::PageMoves& moves)
    : wizard::WizardPage("Form7", wizard::kPageSize, wizard::kUninstallerTexts),
      session_(session),
      moves_(moves),
      buttons_(wizard::AddMiddlePageFrame(Window(), engine::HeadingText("选择卸载"), "   请选择您要卸载的版本。",
                                          session.Context().product.companyWebAddress)),
      list_(Window().AddCheckList("List1", TwipsRect{240, 1005, 6945, 3240})) {
  Window().SetTitle("UnInstallCaption");
  wizard::MakeAlwaysDisabled(buttons_.back);
  WireButtons(buttons_, nullptr, [this] { Next(); });
}

void VersionPage::Load() {
  Window().MakeTopmost();
  if (session_.ConfigurationLoaded()) Window().SetTitle(WindowTitle(session_.Context()));
  list_.Fill(session_.Versions());
}

// AutoCAD may have been started while the page waited; the removal must not run
// beneath it.
void VersionPage::Next() {
  StopPoll();
  session_.SetTicked(list_.TickedSections());
  if (!session_.HasChoice()) {
    moves_.Go(*this, wizard::Move::Skip);
    return;
  }
  if (wizard::WarnIfAutoCadRunning()) {
    StartPoll();
    return;
  }
  moves_.Go(*this, wizard::Move::Next);
}

}  // namespace qlx::uninstaller

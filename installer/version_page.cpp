#include "installer/version_page.h"

#include "engine/plan.h"
#include "installer/installer_state.h"

namespace qlx::installer {

using platform::TwipsRect;

VersionPage::VersionPage(InstallSession& session, wizard::PageMoves& moves)
    : wizard::WizardPage("Form4", wizard::kPageSize, wizard::kInstallerTexts),
      session_(session),
      moves_(moves),
      buttons_(wizard::AddMiddlePageFrame(Window(), engine::HeadingText("选择安装", 59),
                                  "   请选择您要安装的版本。", session.State().product.companyWebAddress)),
      list_(Window().AddCheckList("List1", TwipsRect{240, 1005, 6945, 3240})) {
  WireButtons(buttons_, [this] { moves_.Go(*this, wizard::Move::Back); }, [this] { Next(); });
  SetFirstFocus(buttons_.next);
}

void VersionPage::Load() {
  Window().MakeTopmost();
  Window().SetTitle(WindowTitle(session_.State().titleStem));
  list_.Fill(session_.Versions());
}

void VersionPage::Next() {
  StopPoll();
  session_.SetTicked(list_.TickedSections());
  moves_.Go(*this, session_.State().anySelected ? wizard::Move::Next : wizard::Move::Skip);
}

}  // namespace qlx::installer

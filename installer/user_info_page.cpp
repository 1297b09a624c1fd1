/*
 * Asks for the user name and company, proposing what Windows has registered. Load fills the two
 * boxes, Next copies their text into the session, and Back moves away without storing anything.
 * The registry lookup is a free function, so the unattended run can use the same proposal.
 */
#include "installer/user_info_page.h"

#include "engine/plan.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"

namespace qlx::installer {

using platform::TwipsRect;

std::string RegisteredOwnerKey(const std::string& osName) {
  // The names must match exactly; an unknown or empty name gets the NT key.
  if (osName == "Windows 98" || osName == "Windows 95" || osName == "Windows ME") {
    return "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
  }
  return "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
}

RegisteredUser ReadRegisteredUser() {
  const std::string key = RegisteredOwnerKey(OsName());
  return {GetStringValue(platform::RegRoot::LocalMachine, key, "RegisteredOwner", ""),
          GetStringValue(platform::RegRoot::LocalMachine, key, "RegisteredOrganization", "")};
}

// The initialisers run in the order the members are declared, after the base class: the frame with
// its buttons first, then the two boxes.
UserInfoPage::UserInfoPage(InstallSession& session, wizard::PageMoves& moves)
    : wizard::WizardPage("Form3", wizard::kPageSize, wizard::kInstallerTexts),
      session_(session),
      moves_(moves),
      buttons_(wizard::AddMiddlePageFrame(Window(), engine::HeadingText("用户信息", 58),
                                  "   请输入您的用户信息，并单击\"下一步\"继续。",
                                  session.State().product.companyWebAddress)),
      userName_(Window().AddTextBox("Text1", TwipsRect{2040, 1725, 3900, 300}, platform::TextBoxStyle::SingleLine)),
      company_(Window().AddTextBox("Text2", TwipsRect{2040, 2445, 3900, 300}, platform::TextBoxStyle::SingleLine)) {
  // Labels end where the boxes begin (1200 + 840 = 2040) and sit 45 twips lower than their box
  // (1725 + 45 = 1770).
  Window().AddLabel("Label4", TwipsRect{1200, 1770, 840, 255}, "名称：");
  Window().AddLabel("Label5", TwipsRect{1200, 2490, 840, 255}, "公司：");
  WireButtons(buttons_, [this] { moves_.Go(*this, wizard::Move::Back); },
              [this] {
                // Stored before the move, so that the next page already finds the new values in
                // the session.
                session_.SetUserInfo(userName_.Text(), company_.Text());
                moves_.Go(*this, wizard::Move::Next);
              });
  SetFirstFocus(buttons_.next);
}

void UserInfoPage::Load() {
  Window().MakeTopmost();
  Window().SetTitle(WindowTitle(session_.State().titleStem));
  // Load overwrites both boxes, whereas Activate just starts the poll and so keeps what was typed.
  const RegisteredUser user = ReadRegisteredUser();
  userName_.SetText(user.name);
  company_.SetText(user.company);
  StartPoll();
}

}  // namespace qlx::installer

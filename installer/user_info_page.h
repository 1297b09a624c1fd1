#pragma once
// Form3: the user name and company, proposed from Windows' registered owner.
#include <string>

#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

#include "installer/installer_state.h"
#include "wizard/page_table.h"

namespace qlx::installer {


class UserInfoPage : public wizard::WizardPage {
 public:
  UserInfoPage(InstallSession& session, wizard::PageMoves& moves);

  // As typed; empty texts are accepted.
  std::string UserName() const { return userName_.Text(); }
  std::string Company() const { return company_.Text(); }

 private:
  void Load() override;
  void Activate() override { StartPoll(); }

  InstallSession& session_;
  wizard::PageMoves& moves_;
  wizard::ButtonRow buttons_;
  platform::TextBox& userName_;
  platform::TextBox& company_;
};

// Where Windows keeps the registered owner: the Windows 9x key on those systems, the
// Windows NT key on every other.
std::string RegisteredOwnerKey(const std::string& osName);

// What the page proposes: Windows' registered owner and organization.
struct RegisteredUser {
  std::string name;
  std::string company;
};
RegisteredUser ReadRegisteredUser();

}  // namespace qlx::installer

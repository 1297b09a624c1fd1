#pragma once
// Form3: the user name and company, proposed from Windows' registered owner.
#include <string>

#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

namespace qlx::installer {

class Wizard;

class UserInfoPage : public wizard::WizardPage {
 public:
  explicit UserInfoPage(Wizard& wizard);

  // As typed; empty texts are accepted.
  std::string UserName() const { return userName_.Text(); }
  std::string Company() const { return company_.Text(); }

 private:
  void Load() override;
  void Activate() override { StartPoll(); }

  Wizard& wizard_;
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

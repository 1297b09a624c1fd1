#include "installer/wizard.h"

#include "installer/finish_page.h"
#include "installer/folder_page.h"
#include "installer/licence_page.h"
#include "installer/progress_page.h"
#include "installer/user_info_page.h"
#include "installer/version_page.h"
#include "installer/welcome_page.h"

namespace qlx::installer {

Wizard::Wizard() = default;
Wizard::~Wizard() = default;

template <class Page>
Page& Wizard::Lazy(std::unique_ptr<Page>& page) {
  if (!page) page = std::make_unique<Page>(*this);
  return *page;
}

WelcomePage& Wizard::Welcome() { return Lazy(welcome_); }
LicencePage& Wizard::Licence() { return Lazy(licence_); }
UserInfoPage& Wizard::UserInfo() { return Lazy(userInfo_); }
VersionPage& Wizard::Versions() { return Lazy(versions_); }
ProgressPage& Wizard::Progress() { return Lazy(progress_); }
FinishPage& Wizard::Finish() { return Lazy(finish_); }
FolderPage& Wizard::Folder() { return Lazy(folder_); }

void Wizard::Start() {
  Versions().EnsureLoaded();
  Welcome().Show();
}

void Wizard::MoveTo(wizard::WizardPage& from, wizard::WizardPage& to) {
  wizard::MoveBetween(from, to);
}

}  // namespace qlx::installer

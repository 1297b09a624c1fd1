#include "installer/wizard.h"

#include "installer/finish_page.h"
#include "installer/folder_page.h"
#include "installer/licence_page.h"
#include "installer/progress_page.h"
#include "installer/startup.h"
#include "installer/user_info_page.h"
#include "installer/version_page.h"
#include "installer/welcome_page.h"

namespace qlx::installer {

namespace {

// In the order the user meets them: Form1, Form2, Form3, Form4, Form7 (the folder page
// was drawn last), Form5, Form6.
enum Page { kWelcome, kLicence, kUserInfo, kVersions, kFolder, kProgress, kFinish };

using wizard::Move;

}  // namespace

Wizard::Wizard() {
  using wizard::PageOf;
  pages_.Define({PageOf<WelcomePage>(session_, pages_), PageOf<LicencePage>(session_, pages_),
                 PageOf<UserInfoPage>(session_, pages_), [this] { return MakeVersionPage(session_, pages_); },
                 PageOf<FolderPage>(session_, pages_), [this] { return MakeProgressPage(session_, pages_); },
                 PageOf<FinishPage>(session_, pages_)},
                {{kWelcome, Move::Next, kLicence},
                 {kLicence, Move::Back, kWelcome},
                 {kLicence, Move::Next, kUserInfo},
                 {kUserInfo, Move::Back, kLicence},
                 {kUserInfo, Move::Next, kVersions},
                 {kVersions, Move::Back, kUserInfo},
                 {kVersions, Move::Next, kFolder},
                 {kVersions, Move::Skip, kFinish},
                 {kFolder, Move::Back, kVersions},
                 {kFolder, Move::Next, kProgress},
                 {kProgress, Move::Next, kFinish}});
}

void Wizard::Start() {
  wizard::MessageBoxAsker boxes;
  // The version page is built and filled hidden, first, so that its list is ready; then
  // the welcome page, which the button control and the checks belong to; it shows once
  // they let the program go on. A page's window is made when it is first shown, but
  // the welcome page's is made at once: the process list is still being read.
  wizard::EndProgramIf(RunStartup(session_, boxes, [this] {
    pages_.Page(kVersions).EnsureLoaded();
    pages_.Page(kWelcome).Window().Prepare();
  }));
  pages_.Page(kWelcome).Show();
}

}  // namespace qlx::installer

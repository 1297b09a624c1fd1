#pragma once
// The installer's wizard: the run's state and configuration, its seven pages (each
// created at its first use and kept for the run) and the moves between them.
#include <memory>

#include "foundation/ini_file.h"
#include "installer/installer_state.h"

namespace qlx::wizard {
class WizardPage;
}

namespace qlx::installer {

class WelcomePage;
class LicencePage;
class UserInfoPage;
class VersionPage;
class ProgressPage;
class FinishPage;
class FolderPage;

class Wizard {
 public:
  Wizard();
  ~Wizard();
  Wizard(const Wizard&) = delete;
  Wizard& operator=(const Wizard&) = delete;

  // Start-up: the version page loads the configuration while hidden, then the welcome
  // page runs its initialization and is shown. Either may end the program.
  void Start();

  InstallerState& State() { return state_; }
  IniFile& Ini() { return ini_; }

  WelcomePage& Welcome();    // Form1
  LicencePage& Licence();    // Form2
  UserInfoPage& UserInfo();  // Form3
  VersionPage& Versions();   // Form4
  ProgressPage& Progress();  // Form5
  FinishPage& Finish();      // Form6
  FolderPage& Folder();      // Form7

  // Leaves `from` for `to`: from's poll stops and it hides; `to` is loaded if it has
  // not been, gets its poll started and is shown.
  void MoveTo(wizard::WizardPage& from, wizard::WizardPage& to);

 private:
  template <class Page>
  Page& Lazy(std::unique_ptr<Page>& page);

  // Declared before the pages, so the pages that refer to them go first.
  InstallerState state_;
  IniFile ini_;
  std::unique_ptr<VersionPage> versions_;
  std::unique_ptr<WelcomePage> welcome_;
  std::unique_ptr<LicencePage> licence_;
  std::unique_ptr<UserInfoPage> userInfo_;
  std::unique_ptr<FolderPage> folder_;
  std::unique_ptr<ProgressPage> progress_;
  std::unique_ptr<FinishPage> finish_;
};

}  // namespace qlx::installer

#pragma once
// Form7: the install folder, with the space the ticked versions need and the space the
// folder's drive has; Next creates the folder and moves on to the installation.
#include <string>

#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

#include "installer/installer_state.h"
#include "wizard/page_table.h"

namespace qlx::installer {


class FolderPage : public wizard::WizardPage {
 public:
  FolderPage(InstallSession& session, wizard::PageMoves& moves);

  std::string FolderText() const { return folderBox_.Text(); }

 private:
  void Load() override;
  void Activate() override;
  void OnFolderChanged();
  void Browse();
  void Next();
  // Asks the session what typed_ settles to, puts that in the folder box and shows it.
  void Choose();
  void Show();

  InstallSession& session_;
  wizard::PageMoves& moves_;
  wizard::ButtonRow buttons_;
  platform::TextBox& folderBox_;
  platform::PushButton& change_;
  platform::Label& requiredMB_;
  platform::Label& freeMB_;
  // The text the folder last came from, and what the session made of it. Setting the
  // box to the settled folder raises a change event of its own: finding choice_.folder
  // there, the handling stops, so a folder is settled once.
  std::string typed_;
  FolderChoice choice_;
};

}  // namespace qlx::installer

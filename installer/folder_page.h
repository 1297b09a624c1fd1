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
  // Shows the free space of the folder box's drive and enables Next when the shown
  // required number is not greater than the shown free number; returns that result.
  bool RefreshFreeSpace();
  std::string Suffix() const;

  InstallSession& session_;
  wizard::PageMoves& moves_;
  wizard::ButtonRow buttons_;
  platform::TextBox& folderBox_;
  platform::PushButton& change_;
  platform::Label& requiredMB_;
  platform::Label& freeMB_;
  // What the change handling last set: its own change event finds it and stops there.
  std::string settledText_;
};

}  // namespace qlx::installer

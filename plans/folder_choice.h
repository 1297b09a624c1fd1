#pragma once
// The install folder as the installer settles it from a text (typed, browsed, given by
// /DIR or proposed), what the folder page shows and allows for it, and what Next on it
// comes to. The folder page, the run without pages and the dry run all ask the session
// (InstallSession::ChooseFolder, TakeFolder), so none of them decides on its own.
#include <string>

#include "engine/plan.h"

namespace qlx::installer {

struct FolderChoice {
  // The text with the product's own levels appended when missing, normalised; for a
  // product already installed, the folder it was installed into, whatever the text.
  std::string folder;
  // Why nothing can be installed there, in the user's words; "" when it can.
  std::string refusal;
  // The figures shown, in megabytes ("#.0##"); free is 0 for a folder without a drive.
  std::string requiredMB;
  std::string freeMB;
  // Installable, and the shown required figure is not above the shown free one.
  bool fits = false;
  // The folder with its missing levels; empty when it exists.
  engine::Plan plan;

  // Next is offered when the folder fits, and for a refused folder so that Next can say
  // why; "not enough space" alone disables it without a word.
  bool NextOffered() const { return fits || !refusal.empty(); }
  bool ShortOfSpace() const { return refusal.empty() && !fits; }
};

// What Next on a chosen folder came to, in the order it is checked.
enum class FolderVerdict {
  Taken,             // the folder exists and is now the install folder
  Refused,           // not a full local path
  ShortOfSpace,      // the ticked versions do not fit on its drive
  AutoCadRunning,    // started while the pages waited: its loaded files would make copies fail unseen
  MakingFailed,      // the folder's plan failed
  NotMade,           // the plan ran, yet the folder is not there
};

struct FolderAnswer {
  FolderVerdict verdict = FolderVerdict::Taken;
  // The message for anything but Taken, under its title ("错误", "提示" or "警告").
  std::string title;
  std::string text;
};

}  // namespace qlx::installer

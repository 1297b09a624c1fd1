#pragma once
// Form8: the last page. Finish ends the program, opening the company's web page first
// while "了解更多软件" is ticked; after a full removal it also takes away the uninstall
// entry, the configuration file and the program itself.
#include "wizard/finish_page.h"

namespace qlx::uninstaller {

class Uninstaller;

class FinishPage : public wizard::FinishPage {
 public:
  explicit FinishPage(Uninstaller& uninstaller);

 private:
  void Load() override;
  void Finish() override;

  Uninstaller& uninstaller_;
};

}  // namespace qlx::uninstaller

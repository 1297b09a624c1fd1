#pragma once
// Form6: the installation's last page; Finish ends the program.
#include "wizard/finish_page.h"

namespace qlx::installer {

class Wizard;

class FinishPage : public wizard::FinishPage {
 public:
  explicit FinishPage(Wizard& wizard);

 private:
  void Load() override;
  void Finish() override;

  Wizard& wizard_;
};

}  // namespace qlx::installer

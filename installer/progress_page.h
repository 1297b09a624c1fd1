#pragma once
// Form5: the page the installation runs on.
#include "plans/install_session.h"
#include "wizard/run_page.h"

namespace qlx::installer {

class ProgressPage : public wizard::RunPage {
 public:
  ProgressPage(InstallSession& session, wizard::PageMoves& moves);

 private:
  std::string Title() const override;
  engine::Plan Plan() const override;
  std::string ProductAndVersion() const override;
  engine::RunLog& Log() override { return session_.Log(); }
  void Ran(int exitCode) override;

  InstallSession& session_;
};

}  // namespace qlx::installer

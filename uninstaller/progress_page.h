#pragma once
// Form9: the page the removal runs on.
#include "plans/uninstall_session.h"
#include "wizard/run_page.h"

namespace qlx::uninstaller {

class ProgressPage : public wizard::RunPage {
 public:
  ProgressPage(UninstallSession& session, wizard::PageMoves& moves);

 private:
  std::string Title() const override;
  engine::Plan Plan() const override;
  std::string ProductAndVersion() const override;
  engine::RunLog& Log() override { return session_.Log(); }
  void Ran(int exitCode) override;

  UninstallSession& session_;
};

}  // namespace qlx::uninstaller

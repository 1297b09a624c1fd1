#pragma once
// The page an engine runs on, for both programs: it cannot be cancelled or closed,
// runs its plan once, at its first activation, and hands over to the finish page.
#include <string>

#include "engine/plan.h"
#include "engine/run_log.h"
#include "wizard/page_table.h"
#include "wizard/progress_view.h"
#include "wizard/wizard_page.h"

namespace qlx::wizard {

// What a program's run page shows and runs, read when the page needs it.
struct RunPageTexts {
  const char* formName;
  std::string heading;
  const char* status;
};

class RunPage : public WizardPage {
 public:
  RunPage(const RunPageTexts& texts, const ProgramTexts& programTexts, const std::string& companyWebAddress,
          PageMoves& moves);

 protected:
  virtual std::string Title() const = 0;
  virtual engine::Plan Plan() const = 0;
  virtual std::string ProductAndVersion() const = 0;
  virtual engine::RunLog& Log() = 0;
  // The run's exit code (platform/exit_code.h), kept for the finish page to end with.
  virtual void Ran(int exitCode) = 0;

 private:
  void Load() override;
  void Activate() override;

  PageMoves& moves_;
  ProgressView view_;
  bool ran_ = false;
};

}  // namespace qlx::wizard

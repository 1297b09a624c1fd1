#pragma once
// The page an engine runs on, for both programs: it cannot be cancelled or closed,
// runs its plan once, at its first activation, and hands over to the finish page.
#include <functional>
#include <string>

#include "config/program_context.h"
#include "engine/plan.h"
#include "engine/run_log.h"
#include "wizard/page_table.h"
#include "wizard/progress_view.h"
#include "wizard/wizard_page.h"

namespace qlx::wizard {

// What a program's run page shows and runs; the functions are called when the page
// needs them, after the earlier pages' choices.
struct RunPageSetup {
  const char* formName;
  const ProgramTexts* texts;
  std::string heading;
  const char* status;
  const ProgramContext* program;  // title, product and web address
  std::function<engine::Plan()> plan;
  std::function<engine::RunLog&()> log;
  // Keeps the run's exit code (platform/exit_code.h) for the finish page to end with.
  std::function<void(int exitCode)> ran;
};

// The setup of a program's run page over its session, which keeps the run's log.
template <class Session>
RunPageSetup RunPageSetupOf(Session& session, const ProgramContext& program, const char* formName,
                          const ProgramTexts& texts, std::string heading, const char* status,
                          std::function<engine::Plan()> plan) {
  return {formName, &texts, std::move(heading), status, &program, std::move(plan),
          [&session]() -> engine::RunLog& { return session.Log(); },
          [&session](int exitCode) { session.SetFinishExitCode(exitCode); }};
}

class RunPage : public WizardPage {
 public:
  RunPage(RunPageSetup setup, PageMoves& moves);

 private:
  void Load() override;
  void Activate() override;

  RunPageSetup setup_;
  PageMoves& moves_;
  ProgressView view_;
  bool ran_ = false;
};

}  // namespace qlx::wizard

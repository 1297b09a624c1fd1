#pragma once
// The progress page's widgets as the engines see them: heading, status line, bar and
// the moving bar of a long removal. Both programs' progress pages are built on it, and
// the runner talks to it only through engine::ProgressSink.
#include <string>
#include <vector>

#include "engine/plan.h"
#include "engine/progress_sink.h"
#include "engine/run_log.h"
#include "engine/runner.h"
#include "platform/ui.h"
#include "wizard/program_texts.h"

namespace qlx::wizard {

class ProgressView : public engine::ProgressSink {
 public:
  // Adds the header band, the status line, the bar and the always disabled Cancel.
  ProgressView(platform::Window& window, const std::string& heading, const std::string& status,
               const std::string& companyWebAddress);

  // Pure green on white, as the page is loaded.
  void ColourBar();
  platform::ProgressBar& Bar() { return bar_; }
  const platform::Label& Status() const { return status_; }

  void SetProgress(int value) override;
  void SetHeading(const std::string& text) override;
  void SetStatus(const std::string& text) override;
  void SetAnimation(bool running) override;
  void Yield() override;
  void ShowNotice(const std::string& text) override;

 private:
  void Animate();

  platform::Label& heading_;
  platform::Label& status_;
  platform::ProgressBar& bar_;
  platform::Timer& animation_;
  int animationValue_ = 5;
};

// Runs the plan on the page, its steps written to log. A run-time failure
// shows its FailureText under "错误" and ends the program; otherwise what could not be
// copied or removed is named in one notice before the caller moves on. Returns the
// exit code the finish page ends with: kExitSuccess or kExitUnfinished.
int RunPlanOnPage(const engine::Plan& plan, ProgressView& view, const ProgramTexts& texts,
                  const std::string& productAndVersion, engine::RunLog& log);

// description + "，" + product and version + the program's failure suffix.
std::string FailureText(const engine::RunOutcome& outcome, const ProgramTexts& texts,
                        const std::string& productAndVersion);

// The notice text for places not copied or removed: at most ten, then how many more,
// then where the log is.
std::string UnfinishedNotice(const std::vector<std::string>& unfinished, const std::string& logPath);

}  // namespace qlx::wizard

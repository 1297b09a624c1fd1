#pragma once
// What the two programs' runs without pages share: messages written to the session's
// log in place of a message box, the asker that answers there, the engine's page
// (nothing, or the progress window alone), the choice of versions from the /VERSIONS
// switch, and running the plan.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/platform_detection.h"
#include "engine/plan.h"
#include "engine/progress_sink.h"
#include "engine/run_log.h"
#include "platform/exit_code.h"
#include "platform/ui.h"
#include "wizard/asker.h"
#include "wizard/command_options.h"
#include "wizard/program_texts.h"
#include "wizard/progress_view.h"

namespace qlx::wizard {

// A message the wizard would have shown, in the log in full under its title.
void WriteMessage(engine::RunLog& log, const std::string& title, const std::string& text);

// The asker of a run without pages: every message goes to the log in full, under its
// title; a question is logged with the answer it carries for this case, and that
// answer is given. The log is the session's, asked for at each line, so that it opens
// named after the product once the configuration has been read.
class LoggedAnswers final : public Asker {
 public:
  explicit LoggedAnswers(std::function<engine::RunLog&()> log) : log_(std::move(log)) {}
  void Tell(const std::string& title, const std::string& text, platform::MessageIcon icon) override;
  platform::MessageAnswer Ask(const Question& question) override;
  bool UserAnswers() const override { return false; }

 private:
  std::function<engine::RunLog&()> log_;
};

// The engine's page: /VERYSILENT shows nothing and creates no window; /SILENT shows
// the progress page alone. Notices go to the asker (the log) in both.
class UnattendedProgress : public engine::ProgressSink {
 public:
  struct Page {
    std::string title;
    std::string heading;
    std::string status;
    std::string companyWebAddress;
  };
  UnattendedProgress(Display display, const Page& page, Asker& asker);
  ~UnattendedProgress() override;

  void SetProgress(int value) override;
  void SetHeading(const std::string& text) override;
  void SetStatus(const std::string& text) override;
  void SetAnimation(bool running) override;
  void Yield() override;
  void ShowNotice(const std::string& text) override;

 private:
  Asker& asker_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<ProgressView> view_;
};

// The platform sections to act on: the requested ones, or every selectable item when
// none were requested. error names a requested section that is not listed or cannot be
// ticked on this machine.
struct SectionChoice {
  std::vector<int> sections;
  std::string error;
};
SectionChoice ChooseSections(const std::vector<VersionItem>& items, const std::optional<std::vector<int>>& requested);

// The installer's list as a repair sees it: only the versions installed already, with
// their AutoCAD and their source still there, can be chosen.
std::vector<VersionItem> InstalledItems(std::vector<VersionItem> items);

// Runs the plan, logging what the wizard would show: the failure's message (kExitFatalError)
// or the unfinished notice (kExitUnfinished); else kExitSuccess.
int RunPlanUnattended(const engine::Plan& plan, engine::ProgressSink& sink, engine::RunLog& log,
                      const ProgramTexts& texts, const std::string& productAndVersion);

// What the log says of the command line once it is named after the product: the
// switches accepted that change nothing here, and a desktop nobody sees.
void NoteCommandLine(engine::RunLog& log, const CommandOptions& options);

// The end of a run, in the log: its exit code.
int EndUnattended(engine::RunLog& log, int exitCode);

// A run without pages on a session of its own: the log goes where /LOG says, the run
// comes first (the log is named after the product once the configuration is read), and
// a failure that escapes it is logged in full and ends with the engine's failure code.
template <class Session, class Run>
int RunUnattendedOn(const CommandOptions& options, Run run) {
  Session session;
  if (options.logPath) session.LogAt(*options.logPath);
  try {
    const int exitCode = run(session);
    return EndUnattended(session.Log(), exitCode);
  } catch (const std::exception& failure) {
    WriteMessage(session.Log(), "错误", failure.what());
    return EndUnattended(session.Log(), platform::kExitFatalError);
  }
}

}  // namespace qlx::wizard

#pragma once
// What the two programs' runs without pages share: the log every message goes to in
// place of a message box, the asker that answers there, the engine's page (nothing, or the progress window alone),
// the choice of versions from the /VERSIONS switch, and running the plan.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/platform_detection.h"
#include "engine/plan.h"
#include "engine/progress_sink.h"
#include "engine/run_log.h"
#include "platform/ui.h"
#include "wizard/asker.h"
#include "wizard/command_options.h"
#include "wizard/program_texts.h"
#include "wizard/progress_view.h"

namespace qlx::wizard {

// The run's log. Lines written before the log can be named wait, and reach the file
// when it is opened: at the /LOG path, else named after the product once it is known,
// else (the configuration could not be read) after the program file.
class UnattendedLog {
 public:
  explicit UnattendedLog(std::optional<std::string> chosenPath);
  ~UnattendedLog();
  UnattendedLog(const UnattendedLog&) = delete;
  UnattendedLog& operator=(const UnattendedLog&) = delete;

  // Names the log after the product, unless a path was chosen; idempotent.
  void Open(const std::string& productAndVersion);
  // A message the wizard would have shown, in full, under its title.
  void Message(const std::string& title, const std::string& text);
  void Note(const std::string& text);
  // For the engine's step lines; opens the log if it is not yet open.
  engine::RunLog& Engine();

 private:
  std::optional<std::string> chosenPath_;
  std::string programName_;
  std::unique_ptr<engine::RunLog> log_;
  std::vector<std::string> waiting_;
};

// The asker of a run without pages: every message goes to the log in full, under its
// title; a question is logged with the answer it carries for this case, and that
// answer is given.
class LoggedAnswers final : public Asker {
 public:
  explicit LoggedAnswers(UnattendedLog& log) : log_(log) {}
  void Tell(const std::string& title, const std::string& text, platform::MessageIcon icon) override;
  platform::MessageAnswer Ask(const Question& question) override;
  bool UserAnswers() const override { return false; }

 private:
  UnattendedLog& log_;
};

// The engine's page: /VERYSILENT shows nothing and creates no window; /SILENT shows
// the progress page alone. Notices go to the log in both.
class UnattendedProgress : public engine::ProgressSink {
 public:
  struct Page {
    std::string title;
    std::string heading;
    std::string status;
    std::string companyWebAddress;
  };
  UnattendedProgress(Display display, const Page& page, UnattendedLog& log);
  ~UnattendedProgress() override;

  void SetProgress(int value) override;
  void SetHeading(const std::string& text) override;
  void SetStatus(const std::string& text) override;
  void SetAnimation(bool running) override;
  void Yield() override;
  void ShowNotice(const std::string& text) override;

 private:
  UnattendedLog& log_;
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

// Runs the plan, logging what the wizard would show: the failure's message (kExitFatalError)
// or the unfinished notice (kExitUnfinished); else kExitSuccess.
int RunPlanUnattended(const engine::Plan& plan, engine::ProgressSink& sink, UnattendedLog& log,
                      const ProgramTexts& texts, const std::string& productAndVersion);

// The end of a run, in the log: its exit code.
int EndUnattended(UnattendedLog& log, int exitCode);

}  // namespace qlx::wizard

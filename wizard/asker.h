#pragma once
// Who reads the messages and answers the questions of the checks run before any page:
// the user in message boxes (the wizard), or a run without pages, which writes each one
// to its log in full and gives the answer the question carries for that case. The
// checks themselves are the same code either way.
#include <optional>
#include <string>

#include "platform/ui.h"

namespace qlx::wizard {

// What a check concluded: nullopt to go on, else the exit code the program ends with
// (platform/exit_code.h).
using Ending = std::optional<int>;

struct Question {
  std::string text;
  platform::MessageButtons buttons;
  platform::MessageAnswer withoutUser;  // the documented answer of a run without pages
};

class Asker {
 public:
  virtual ~Asker() = default;
  // A message with OK only, under its title.
  virtual void Tell(const std::string& title, const std::string& text, platform::MessageIcon icon) = 0;
  // A question under "提示".
  virtual platform::MessageAnswer Ask(const Question& question) = 0;
  // True when a person answers: declining is then the user's exit, not a refusal.
  virtual bool UserAnswers() const = 0;
};

// The wizard's asker: message boxes.
class MessageBoxAsker final : public Asker {
 public:
  void Tell(const std::string& title, const std::string& text, platform::MessageIcon icon) override;
  platform::MessageAnswer Ask(const Question& question) override;
  bool UserAnswers() const override { return true; }
};

// Tells text under "警告" and ends with exitCode, the refusal's own (platform/exit_code.h).
Ending Refuse(Asker& asker, const std::string& text, int exitCode);

// The exit code of a run that ends because a question was answered no: the user's exit
// when a person said so, else the refusal's own code.
int DeclinedExitCode(const Asker& asker, int refusalCode);

// The wizard's end of start-up: the program ends with the ending's code, if any.
void EndProgramIf(const Ending& ending);

}  // namespace qlx::wizard

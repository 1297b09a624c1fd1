#include "wizard/asker.h"

#include "platform/exit_code.h"

namespace qlx::wizard {

void MessageBoxAsker::Tell(const std::string& title, const std::string& text, platform::MessageIcon icon) {
  platform::ShowMessageBox(text, title, icon, platform::MessageButtons::Ok);
}

platform::MessageAnswer MessageBoxAsker::Ask(const Question& question) {
  return platform::ShowMessageBox(question.text, "提示", platform::MessageIcon::Question, question.buttons);
}

Ending Refuse(Asker& asker, const std::string& text, int exitCode) {
  asker.Tell("警告", text, platform::MessageIcon::None);
  return exitCode;
}

int DeclinedExitCode(const Asker& asker, int refusalCode) {
  return asker.UserAnswers() ? platform::kExitUserCancelled : refusalCode;
}

void EndProgramIf(const Ending& ending) {
  // The test is whether a code is present, so an ending of 0 would end the program too.
  if (ending) platform::EndProgram(*ending);
}

}  // namespace qlx::wizard
